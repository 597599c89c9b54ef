// Reference numbers not yet used by any return, found in the screen-record
// index: every record key starts with its return's number as five digits.
#include <string>

#include "core/store/lio.h"
#include "core/store/records.h"
#include "core/store/taxpayer.h"

namespace {

constexpr int32_t kMaxRef = 99999;

bool RefInUse(int32_t ref) {
  const std::string prefix = RecKey::RefPrefix(ref);
  char key[kLioMaxKey + 1] = {};
  const int32_t value = lioLocate(Files().ScKF, prefix.c_str(), key);
  return value > 0 && RecKey::RefOf(key) == prefix;
}

}  // namespace

int32_t FirstFreeReference() {
  for (int32_t ref = 1; ref <= kMaxRef; ++ref)
    if (!RefInUse(ref)) return ref;
  return 0;
}

int32_t NextFreeReference() {
  char key[kLioMaxKey + 1] = {};
  if (lioLast(Files().ScKF, key) <= 0) return 1;
  int32_t highest = 0;
  for (int k = 0; k < 5 && key[k] >= '0' && key[k] <= '9'; ++k)
    highest = highest * 10 + (key[k] - '0');
  return highest < kMaxRef ? highest + 1 : FirstFreeReference();
}
