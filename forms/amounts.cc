// The reading of amounts.  See amounts.h.
#include "forms/amounts.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vantrel {

// Turns the text of a field into a number, and brings sums back into 32 bits. Amount trims the
// blanks, finds where the leading number starts and ends, and converts only that stretch, so "1e5"
// gives 1 and a lone "." gives 0. RunningTotal passes each new sum through Round32.
double Amount(std::string_view text) {
  const std::size_t from = text.find_first_not_of(' ');
  if (from == std::string_view::npos) return 0;
  const std::string_view t = text.substr(from, text.find_last_not_of(' ') - from + 1);
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    negative = t[i] == '-';
    ++i;
  }
  const std::size_t first = i;
  bool digits = false;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, digits = true;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, digits = true;
  }
  if (!digits) return 0;
  // from_chars reads the number the same way whatever the locale says about
  // decimal points.
  double value = 0;
  std::from_chars(t.data() + first, t.data() + i, value);
  return negative ? -value : value;
}

std::int32_t Round32(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::round(value);
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  // The limits are tested before the cast, because converting a double outside the 32-bit range to
  // an integer is undefined in C++.
  if (r >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (r <= kMin) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

}  // namespace vantrel
