// The W-2 family statements of a return (W-2, W-2G, W-2P): how many copies a
// return holds, where each copy's fields lie, the library screen a copy is
// entered and printed on, and the fields of one copy that are read by
// number.  Copy n of a statement has its fields at fieldsPerCopy * n plus a
// constant, so a field number reads as the form's own table: the W-2's
// federal tax withheld of copy n is field 34n+2975.  Data entry, the
// transmission pages, the checks, the print plans and Form 8453 all take
// the layout from here.
#pragma once

#include <array>
#include <string_view>

namespace vantrel {

struct StatementKind {
  int kind;              // 1 W-2, 2 W-2G, 3 W-2P: the form grid's statement kinds
  std::string_view name; // as messages name it: "W-2"
  std::string_view key;  // form key in FORM.DAT ScreenName
  int copies;            // copies 1 to `copies`
  int fieldsPerCopy;     // the distance from one copy's fields to the next
  int base;              // copy n uses fields fieldsPerCopy*n + base ... + fieldsPerCopy - 1
  int screen;            // SCREENS.DAT record
  // Fields of copy n as constants c of fieldsPerCopy * n + c (0: the
  // statement has no such field).
  int employerName;
  int employerCity;      // the employer's city, state and ZIP code
  int withheld;          // federal income tax withheld
  int grossPayment;      // the W-2P's gross annuity or pension payment
};

// clang-format off
//                                                name    key     copies per  base  screen emp.name emp.city withheld gross
inline constexpr std::array<StatementKind, 3> kStatementKinds{{
    {1, "W-2",  "FW-2",  20, 34, 2958, 102, 2959, 2963, 2975,    0},
    {2, "W-2G", "FW-2G", 30, 21, 3651, 103,    0,    0, 3656,    0},
    {3, "W-2P", "FW-2P", 10, 23, 4279, 104,    0,    0, 4294, 4295},
}};
// clang-format on

inline constexpr const StatementKind& kW2 = kStatementKinds[0];
inline constexpr const StatementKind& kW2G = kStatementKinds[1];
inline constexpr const StatementKind& kW2P = kStatementKinds[2];

// The statement of kind 1, 2 or 3.
constexpr const StatementKind& StatementOfKind(int kind) {
  return kStatementKinds[static_cast<std::size_t>(kind - 1)];
}

// Field `constant` (one of the members above, or any other constant of the
// statement's own table) of copy n.
constexpr int CopyField(const StatementKind& k, int n, int constant) {
  return k.fieldsPerCopy * n + constant;
}

// First and last field of copy n (1-based).
constexpr int StatementFirstField(const StatementKind& k, int n) { return CopyField(k, n, k.base); }
constexpr int StatementLastField(const StatementKind& k, int n) {
  return CopyField(k, n, k.base + k.fieldsPerCopy - 1);
}

static_assert(StatementFirstField(kW2, 1) == 2992 && StatementLastField(kW2P, 10) == 4531);

}  // namespace vantrel
