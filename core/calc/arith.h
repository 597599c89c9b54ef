// The arithmetic every form module shares. Amounts are signed 32-bit;
// additions wrap around as exact 32-bit operations (no overflow check), so
// they go through unsigned arithmetic, which is defined for every value.
#pragma once
#include <cstdint>

inline int32_t Add32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t Sub32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t Neg32(int32_t a) {
  return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
}

// a if a is not greater than b, else b.
inline int32_t Smaller(int32_t a, int32_t b) {
  return a <= b ? a : b;
}
// a if a is not less than b, else b.
inline int32_t Larger(int32_t a, int32_t b) {
  return a >= b ? a : b;
}
// a if a is not negative, else 0.
inline int32_t FloorZero(int32_t a) {
  return a < 0 ? 0 : a;
}

// 0 if a, b or c is 0; otherwise trunc((|a| * |b| + d) / c), negated when
// exactly one of a and b is negative. The product is exact (64-bit); the
// result is cut to 32 bits.
inline int32_t ScaledProduct(int32_t a, int32_t b, int32_t c, int32_t d) {
  if (a == 0 || b == 0 || c == 0) return 0;
  uint64_t ua =
      a < 0 ? 0ull - static_cast<uint64_t>(static_cast<int64_t>(a)) : static_cast<uint64_t>(a);
  uint64_t ub =
      b < 0 ? 0ull - static_cast<uint64_t>(static_cast<int64_t>(b)) : static_cast<uint64_t>(b);
  // |a| * |b| < 2^62 and |d| < 2^31: the sum fits a signed 64-bit value.
  int64_t num = static_cast<int64_t>(ua * ub) + d;
  int64_t q = num / c;  // truncates toward zero
  if ((a < 0) != (b < 0)) q = -q;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(q)));
}

// x times r tenths of a percent, rounded to the nearest dollar, halves away
// from zero: Rate(75, x) is 7.5% of x.
inline int32_t Rate(int32_t r, int32_t x) {
  return ScaledProduct(r, x, 1000, 500);
}

// Sum of values i..j of `num` (inclusive), with 32-bit wrap-around.
inline int32_t SumLines(const int32_t* num, int i, int j) {
  int32_t s = 0;
  for (int k = i; k <= j; ++k) s = Add32(s, num[k]);
  return s;
}
// Sets values i..j of `num` to 0.
inline void ClearLines(int32_t* num, int i, int j) {
  for (int k = i; k <= j; ++k) num[k] = 0;
}
