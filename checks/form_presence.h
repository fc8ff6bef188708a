// Whether a supporting form (or one copy of it) is part of a return: a form
// is present when any field of its range holds something other than blanks.
// The completeness rules ask this of the forms a schedule calls for.
#pragma once

#include <string_view>

#include "checks/check_run.h"

namespace vantrel::checks {

struct FormRange {
  std::string_view name;
  int first;  // first and last field of the form, inclusive
  int last;
};

//                                      name                first  last
inline constexpr FormRange kForm8582       {"Form 8582",         2666, 2943};
inline constexpr FormRange kForm6198       {"Form 6198",         2162, 2263};
inline constexpr FormRange kForm8283       {"Form 8283",         2448, 2665};
inline constexpr FormRange kForm4797       {"Form 4797",         1730, 1971};
inline constexpr FormRange kScheduleD      {"Schedule D",        4875, 5066};
inline constexpr FormRange kForm6252       {"Form 6252",         2310, 2447};  // all three copies
inline constexpr FormRange kForm4137Copy1  {"Form 4137 #1",       654,  675};
inline constexpr FormRange kForm4137Copy2  {"Form 4137 #2",       676,  697};
inline constexpr FormRange kForm5329Copy1  {"Form 5329 #1",      2044, 2102};
inline constexpr FormRange kForm5329Copy2  {"Form 5329 #2",      2103, 2161};

bool FormPresent(const CheckRun& run, const FormRange& form);

}  // namespace vantrel::checks
