// Screen records in memory. A return has a few dozen records, so they are
// kept in a flat array searched from the start; an entry's buffers stay
// allocated when the array is cleared, so that computing return after
// return allocates nothing once the largest one has been seen.
#include "core/store/memory_records.h"

#include <algorithm>
#include <cstring>

#include "core/store/record_codec.h"

namespace {

MemoryRecords* inUse = nullptr;

bool Empty(const RecBuf& rb) {
  // Compared with zeros in one run, many bytes at a time.
  static const int32_t kZeros[kMaxValues] = {};
  const size_t n = std::min(rb.num.size(), static_cast<size_t>(kMaxValues));
  return memcmp(rb.num.data(), kZeros, n * sizeof(int32_t)) == 0 &&
         TextLength(rb.text.data(), rb.textSize()) == 0;
}

}  // namespace

void UseMemoryRecords(MemoryRecords* records) {
  inUse = records;
}

MemoryRecords* MemoryRecordsInUse() {
  return inUse;
}

// The 15 key characters as two overlapping 8-byte words: a pass looks
// records up by the dozen, and a key compares in two steps.
struct KeyWords {
  explicit KeyWords(const char* key) {
    memcpy(&a, key, 8);
    memcpy(&b, key + 7, 8);
  }
  bool operator==(const KeyWords&) const = default;
  uint64_t a, b;
};

MemoryRecords::Entry* MemoryRecords::Find(const char* key) {
  const KeyWords k(key);
  for (int i = 0; i < used_; ++i) {
    if (KeyWords(entries_[i].key) == k) return &entries_[i];
  }
  return nullptr;
}

const MemoryRecords::Entry* MemoryRecords::Find(const char* key) const {
  return const_cast<MemoryRecords*>(this)->Find(key);
}

int MemoryRecords::Get(RecBuf& rb, const char* key) const {
  const Entry* e = Find(key);
  if (!e) return 0;
  // The whole buffer is written: a record kept from a buffer of another
  // size gives what fits and zeros or blanks beyond, as the packed form on
  // file would.
  const size_t values = std::min(e->num.size(), rb.num.size());
  std::copy_n(e->num.begin(), values, rb.num.begin());
  std::fill(rb.num.begin() + static_cast<long>(values), rb.num.end(), 0);
  const size_t text = std::min(e->text.size(), rb.text.size()) - 1;
  std::copy_n(e->text.begin(), text, rb.text.begin());
  std::fill(rb.text.begin() + static_cast<long>(text), rb.text.end() - 1, ' ');
  rb.text.back() = '\0';
  rb.exists = 1;
  return 1;
}

void MemoryRecords::Put(const RecBuf& rb) {
  if (Empty(rb)) {
    Erase(rb.key);
    return;
  }
  Entry* e = Find(rb.key);
  if (!e) {
    if (used_ == static_cast<int>(entries_.size())) entries_.emplace_back();
    e = &entries_[used_++];
    memcpy(e->key, rb.key, 16);
  }
  e->num.assign(rb.num.begin(), rb.num.end());
  e->text.assign(rb.text.begin(), rb.text.end());
}

void MemoryRecords::Erase(const char* key) {
  Entry* e = Find(key);
  if (!e) return;
  // The last kept entry takes the place, its buffers swapped rather than
  // copied.
  Entry& last = entries_[--used_];
  if (e != &last) std::swap(*e, last);
}

int MemoryRecords::Selectors(const char* prefix, char* out, int max) const {
  // Insertion into order as they are found: a return has few instances.
  int n = 0;
  for (int i = 0; i < used_; ++i) {
    if (memcmp(entries_[i].key, prefix, 10) != 0) continue;
    const char letter = entries_[i].key[10];
    int at = std::min(n, max);
    while (at > 0 && out[at - 1] > letter) {
      if (at < max) out[at] = out[at - 1];
      --at;
    }
    if (at < max) out[at] = letter;
    ++n;
  }
  return n;
}
