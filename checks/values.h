// How the checks read a return's values.  Every field is fixed-width text,
// left-aligned and padded with blanks; these helpers give the few readings
// the rules are written in (blank, present, length, amount, containment) and
// the 32-bit running total the sums are kept in, so that every rule reads a
// field the same way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel::checks {

// The text without its trailing blanks / leading blanks / both.
std::string_view TrimTrailing(std::string_view text);
std::string_view TrimLeading(std::string_view text);
std::string_view Trim(std::string_view text);

// Blank: nothing but blanks (or nothing at all).  Present: not blank.
bool IsBlank(std::string_view text);
inline bool IsPresent(std::string_view text) { return !IsBlank(text); }

// The length of the text without its trailing blanks.
int Length(std::string_view text);

// The amount of a field: the leading number of its text once the blanks
// around it are removed (an optional sign, digits, an optional decimal
// part).  Empty or non-numeric text is 0.  A loss is stored with a trailing
// minus ("500-"); its amount is the number without the sign, 500.
double Amount(std::string_view text);

// True when the text, without the blanks around it, ends in a minus: the way
// a loss is written ("2500-").
inline bool EndsInMinus(std::string_view text) {
  const std::string_view t = Trim(text);
  return !t.empty() && t.back() == '-';
}

// The amount with its sign, for the few totals where losses and profits are
// added together: a trailing minus makes it negative ("2500-" is -2500).
inline double SignedAmount(std::string_view text) {
  return EndsInMinus(text) ? -Amount(text) : Amount(text);
}

// True when `part` occurs anywhere in `text`.
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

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

}  // namespace vantrel::checks
