// The W-2 family statements of a return (W-2, W-2G, W-2P) and where each
// copy's fields lie.  Copy n of a statement has its fields at stride * n plus
// the constants below, so a field number reads as the form's own table:
// the W-2's federal tax withheld of copy n is field 34n+2975.
#pragma once

#include <array>
#include <string_view>

namespace vantrel::checks {

struct W2Family {
  std::string_view name;
  int copies;        // copies 1 to `copies`
  int stride;        // fields per copy
  int first;         // first field of copy n: stride * n + first
  int last;          // last field of copy n: stride * n + last
  int employerName;  // 0: the statement has no such field
  int employerCity;  // employer's city/state/ZIP; 0: none
  int withheld;      // federal income tax withheld
};

//                                     name    copies stride first  last  emp.name emp.city withheld
inline constexpr W2Family kW2  {"W-2",    20,    34,  2958, 2991,  2959,    2963,    2975};
inline constexpr W2Family kW2G {"W-2G",   30,    21,  3651, 3671,     0,       0,    3656};
inline constexpr W2Family kW2P {"W-2P",   10,    23,  4279, 4301,     0,       0,    4294};

// The three statements in the order their withholding is added up.
inline constexpr std::array<W2Family, 3> kW2Families{kW2, kW2G, kW2P};

// Field `constant` (one of the W2Family members, or any other constant of
// the same table) of copy n.
constexpr int CopyField(const W2Family& f, int n, int constant) { return f.stride * n + constant; }

}  // namespace vantrel::checks
