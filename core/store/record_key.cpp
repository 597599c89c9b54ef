/*
 * Builds record keys from their parts and splits them again. Text and RefPrefix go through
 * RecordKey to MakeRecordKey, which alone lays out the characters; Parse goes the other way
 * through the RecKey constructor. MakeRecordKey keeps the last reference's digits between calls,
 * shared by all callers.
 */
#include "core/store/record_key.h"

#include <cstdio>
#include <cstring>

#include "core/store/taxpayer.h"

namespace {

bool Digits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

long Number(std::string_view digits) {
  long n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

}  // namespace

RecKey::RecKey(int32_t r, std::string_view name, int m) : ref(r), mod(m) {
  size_t n = name.size() < kIdSize ? name.size() : kIdSize;
  memcpy(id, name.data(), n);
  memset(id + n, ' ', kIdSize - n);
  id[kIdSize] = '\0';
}

bool RecKey::Parse(std::string_view key, RecKey* out) {
  // The length check comes first so the three parts lie inside the key; the digit checks precede
  // Number, which tests nothing itself. On failure *out is untouched.
  if (key.size() != kSize) return false;
  const std::string_view refDigits = RefOf(key);
  const std::string_view modDigits = ModOf(key);
  if (!Digits(refDigits) || !Digits(modDigits)) return false;
  *out = RecKey(static_cast<int32_t>(Number(refDigits)), IdOf(key),
                static_cast<int>(Number(modDigits)));
  return true;
}

std::string RecKey::RefPrefix(int32_t ref) {
  return RecordKey(ref, "", 0).substr(0, kRefDigits);
}

std::string RecKey::Text() const {
  return RecordKey(ref, id, mod);
}

std::string RecKey::Name() const {
  std::string name(id, kIdSize);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

bool RecKey::IsTaxpayer() const {
  return mod == 0 && Name() == kTaxpayerRecordId;
}

bool RecKey::IsTaxpayerKey(std::string_view key) {
  static const RecKey taxpayer(0, kTaxpayerRecordId);
  // The size test must come first, since substr throws past the end. Both ids are compared
  // blank-padded.
  return key.size() >= kSize && IdOf(key) == taxpayer.id && ModOf(key) == "0000";
}

void MakeRecordKey(char* key, int32_t ref, const char* id, int mod) {
  if (ref >= 0 && ref <= 99999 && mod >= 0 && mod <= 9999) {
    // What the format below writes, without going through it: this is
    // made for every record read, nearly always for the same taxpayer.
    static int32_t lastRef = -1;
    // Valid only for lastRef, whose initial -1 matches no reference accepted here, so the first
    // call fills it.
    static char refDigits[5];
    if (ref != lastRef) {
      for (int i = 4, v = ref; i >= 0; --i, v /= 10) refDigits[i] = static_cast<char>('0' + v % 10);
      lastRef = ref;
    }
    memcpy(key, refDigits, 5);
    int n = 0;
    while (n < 6 && id[n] != '\0') {
      key[5 + n] = id[n];
      ++n;
    }
    // Reference 42, id "W010" and mod 3 give "00042W010  0003".
    for (; n < 6; ++n) key[5 + n] = ' ';
    if (mod == 0)
      memcpy(key + 11, "0000", 4);
    else
      for (int i = 14, v = mod; i >= 11; --i, v /= 10) key[i] = static_cast<char>('0' + v % 10);
    key[15] = '\0';
    return;
  }
  char text[64];
  // The widths guarantee at least 5 + 6 + 4 characters, so the copy reads only written bytes;
  // wider numbers are cut at 15.
  snprintf(text, sizeof text, "%05ld%-6.6s%04d", static_cast<long>(ref), id, mod);
  memcpy(key, text, 15);
  key[15] = '\0';
}

std::string RecordKey(int32_t ref, const char* id, int mod) {
  char key[16];
  MakeRecordKey(key, ref, id, mod);
  return key;
}
