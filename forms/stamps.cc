// The stamp texts.  See stamps.h.
#include "forms/stamps.h"

namespace vantrel {

// Reducing before the sign is dropped keeps even the lowest int from overflowing; 1990 gives "90"
// and -5 gives "05".
std::string TwoDigits(int n) {
  n %= 100;
  if (n < 0) n = -n;
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

std::string StampDate(const DateTime& t) { return TwoDigits(t.month) + TwoDigits(t.day) + TwoDigits(t.year); }

std::string StampTime(const DateTime& t) {
  return TwoDigits(t.hour) + TwoDigits(t.minute) + TwoDigits(t.second);
}

}  // namespace vantrel
