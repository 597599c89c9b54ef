// The key of a screen record in the index T87SC.KEY, 15 characters: the
// reference number in five digits, the record id in six (blank-padded, an
// instance letter sixth) and the mod number in four digits.
//
//   00001W010  0000     return 1, record W010, mod 0
//   000422106 T0000     return 42, record 2106 of the taxpayer
//
// Every key is built and taken apart here.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct RecKey {
  static constexpr int kRefDigits = 5;
  static constexpr int kIdSize = 6;
  static constexpr int kModDigits = 4;
  static constexpr int kSize = kRefDigits + kIdSize + kModDigits;

  int32_t ref = 0;
  char id[kIdSize + 1] = {};  // blank-padded, NUL-terminated
  int mod = 0;

  RecKey() = default;
  // The key of (reference, id, mod); an id longer than six characters is
  // cut to six.
  RecKey(int32_t ref, std::string_view id, int mod = 0);

  // True, with *out its parts, when `key` is 15 characters with digits
  // where the two numbers go.
  static bool Parse(std::string_view key, RecKey* out);
  // The parts of `key` as written, without parsing them: the reference
  // digits, the six characters of the id (the key holds at least 11
  // characters) and the mod digits (at least 15).
  static std::string_view RefOf(std::string_view key) { return key.substr(0, kRefDigits); }
  static std::string_view IdOf(std::string_view key) { return key.substr(kRefDigits, kIdSize); }
  static std::string_view ModOf(std::string_view key) {
    return key.substr(kRefDigits + kIdSize, kModDigits);
  }
  // Whether `key` is that of a taxpayer record: id "0010", mod 0 (the
  // reference digits unread).
  static bool IsTaxpayerKey(std::string_view key);
  // The five digits every key of return `ref` starts with.
  static std::string RefPrefix(int32_t ref);

  std::string Text() const;
  // The id without its trailing blanks ("W010", "E010 A").
  std::string Name() const;
  // The taxpayer record of a return: id "0010", mod 0.
  bool IsTaxpayer() const;
};

// The record key of (reference, id, mod): "%05ld%-6.6s%04d".
std::string RecordKey(int32_t ref, const char* id, int mod);
// The same into key[0..15], NUL-terminated.
void MakeRecordKey(char* key, int32_t ref, const char* id, int mod);
