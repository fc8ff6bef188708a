// How an amount is read from a field of a return.  Every value is
// fixed-width text, left-aligned and padded with blanks; an amount is whole
// dollars written as digits, a loss with a trailing minus.  The checks, and
// every total the programs print, read amounts this one way and add them in
// a 32-bit running total.
#pragma once

#include <cstdint>
#include <string_view>

namespace vantrel {

// The amount of a field: the leading number of its text once the blanks
// around it are removed (an optional sign, digits, an optional decimal
// part).  Empty or non-numeric text is 0.  A loss is stored with a trailing
// minus ("500-"); its amount is the number without the sign, 500.
double Amount(std::string_view text);

// A double rounded to the nearest whole number (halves away from zero) and
// held to the 32-bit range: a value beyond it stays at the range's limit
// instead of wrapping.  Not-a-number gives 0.
std::int32_t Round32(double value);

// A running total kept as a 32-bit integer: after each addition the sum is
// rounded to a whole number, so 10.6 + 10.6 is 11 + 10.6 = 22 and 100.4 +
// 100.4 is 100 + 100.4 = 200.  A total that would leave the 32-bit range
// stays at the limit it reached.
class RunningTotal {
 public:
  void Add(double amount) { value_ = Round32(static_cast<double>(value_) + amount); }
  std::int32_t Value() const { return value_; }

 private:
  std::int32_t value_ = 0;
};

}  // namespace vantrel
