// The date and time stamps of a return file, each addressed one way: the
// build stamp of its last transmission file in HEADER fields 4 and 5 (where
// FORM.DAT places them), the transmission stamp at bytes 75 to 86, outside
// every field (forms/return_layout.h).  Both are written as MMDDYY and
// HHMMSS.
#pragma once

#include <string>

#include "platform/devices.h"

namespace vantrel {

inline constexpr int kBuildDateField = 4;
inline constexpr int kBuildTimeField = 5;

// `n` as two digits with a leading zero; of a larger number, its last two.
std::string TwoDigits(int n);

// "010290" for 2 January 1990.
std::string StampDate(const DateTime& t);
// "140509" for 14:05:09.
std::string StampTime(const DateTime& t);

}  // namespace vantrel
