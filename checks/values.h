// How the checks read a return's values.  Every field is fixed-width text,
// left-aligned and padded with blanks; these helpers give the few readings
// the rules are written in (blank, present, length, amount, containment) and
// the 32-bit running total the sums are kept in, so that every rule reads a
// field the same way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/amounts.h"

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

// The amount of a field (forms/amounts.h).
using ::vantrel::Amount;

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

// The rounding and the 32-bit running total of sums (forms/amounts.h).
using ::vantrel::Round32;
using ::vantrel::RunningTotal;

}  // namespace vantrel::checks
