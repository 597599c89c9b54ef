// The typical road through a return, shared by the calculation tests that
// drive rtedit in a terminal and through the memory screen: Forms W-2 as
// the operator keys them on the W-2 worksheet, the Form 1040 figures they
// must give, worked out here from the 1987 tax routine and standard
// deduction, and the reading of those figures off the Form 1040 screens.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/calc/std_deduction.h"
#include "core/calc/tax_rate.h"

namespace calc_road {

// One Form W-2 of the taxpayer, amounts as typed (dollars and cents).
struct W2Form {
  const char* employer;
  const char* wages;
  const char* fica;
  const char* federal;
};

// Two employers; the wages' cents add up to a whole dollar that rounding
// each form on its own would miss (50 + 50 cents).
const std::vector<W2Form> kTwoEmployers = {
    {"ACME TOOL CO", "20000.50", "1430.04", "4200.25"},
    {"BETA BAKERY", "12345.50", "882.70", "1900.30"},
};

// "1234.56" (or "1234", "1234.5") in cents.
inline int32_t Cents(const std::string& typed) {
  int32_t cents = 0;
  int decimals = -1;
  for (char c : typed) {
    if (c == '.') {
      decimals = 0;
      continue;
    }
    cents = cents * 10 + (c - '0');
    if (decimals >= 0) ++decimals;
  }
  for (int d = decimals < 0 ? 0 : decimals; d < 2; ++d) cents *= 10;
  return cents;
}

// A cents total in whole dollars, halves up, as the worksheet totals are.
inline int32_t Dollars(int32_t cents) {
  return (cents + 50) / 100;
}

// The keys of the W-2 worksheet rows, one string per field in the order
// Enter visits them: employer, owner "t", no church/government mark,
// compensation, FICA, federal tax, no state tax.
inline std::vector<std::string> W2Keys(const std::vector<W2Form>& forms) {
  std::vector<std::string> keys;
  for (const W2Form& f : forms)
    for (const char* k : {f.employer, "t", "", f.wages, f.fica, f.federal, ""}) keys.push_back(k);
  return keys;
}

// Form 1040 of a taxpayer with only these wages, no boxes on line 32a and
// `exemptions` exemptions.
struct Figures {
  int32_t wages;      // line 7 (and 22, 30, 31)
  int32_t standard;   // line 33b
  int32_t exemption;  // line 35
  int32_t taxable;    // line 36
  int32_t tax;        // line 37 (and 39, 53)
  int32_t withheld;   // line 54: federal income tax withheld
  int32_t payments;   // line 61: withholding and excess FICA
  int32_t refund;     // line 63
  int32_t owed;       // line 65
};

inline Figures Expected(const std::vector<W2Form>& forms, int filingStatus, int exemptions) {
  int32_t wages = 0, fica = 0, federal = 0;
  for (const W2Form& f : forms) {
    wages += Cents(f.wages);
    fica += std::min(Cents(f.fica), 313170);  // the most one employer withholds
    federal += Cents(f.federal);
  }
  Figures x{};
  x.wages = Dollars(wages);
  x.standard = StdDeductionTable(0, filingStatus);
  x.exemption = 1900 * exemptions;
  x.taxable = std::max(0, x.wages - x.standard - x.exemption);
  x.tax = Tax(x.taxable, filingStatus);
  const int32_t excessFica = std::max(0, Dollars(fica) - 3132);
  x.withheld = Dollars(federal);
  x.payments = x.withheld + excessFica;
  x.refund = std::max(0, x.payments - x.tax);
  x.owed = std::max(0, x.tax - x.payments);
  return x;
}

// `n` as the screens show a whole amount: thousands separated by commas.
inline std::string Commas(int32_t n) {
  std::string digits = std::to_string(n < 0 ? -static_cast<int64_t>(n) : n);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? out + "-" : out;
}

// The amount at the right end of the first row that begins with `line`
// (the line number as the screen writes it, " 7 " or "36 "), as shown; ""
// when no row begins so.
inline std::string AmountOnLine(const std::vector<std::string>& rows, const std::string& line) {
  for (const std::string& row : rows) {
    if (row.compare(0, line.size(), line) != 0) continue;
    size_t end = row.find_last_not_of(' ');
    if (end == std::string::npos) return "";
    size_t blank = row.find_last_of(' ', end);
    size_t begin = blank == std::string::npos ? 0 : blank + 1;
    return row.substr(begin, end + 1 - begin);
  }
  return "";
}

}  // namespace calc_road
