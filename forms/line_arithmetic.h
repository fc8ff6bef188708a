// The arithmetic the forms' own lines state: "Add lines 1 and 2", "Line 23
// minus line 30", "Amount from line 31".  One row a line of Form 1040, Form
// 1040A, Form 1040EZ and the schedules whose lines say how they are figured,
// with the fields of the line and of the lines it is figured from (copy 1 of
// a form with copies; the form table moves them to the other copies).
//
// Only relations between fields are here: a line figured from a line that
// is not entered on the screens (Form 1040 line 55 adds line 47) or from a
// table (a tax, a percentage) is not.  Nor are the relations the check rules
// already compare (Schedule B's payer subtotals, Schedule 1's totals,
// Schedule C line 1c, the refund split of Form 1040 line 64): what is here
// is advice to the preparer, never an error.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vantrel {

// How a line is figured from the lines of its row.
enum class Figured : std::uint8_t {
  kAdded,  // the lines added ("add", "combine", "total")
  kLess,   // the first line less the second ("minus", "subtract ... from")
  kSame,   // the amount of one line ("amount from line 31")
};

struct FormLine {
  int field = 0;           // 0: an unused place of the row
  std::string_view line;   // as the screen numbers it: "23", "8a", "16b"
};

inline constexpr std::size_t kMostLines = 33;  // Schedule F line 35 adds 33

struct LineArithmetic {
  int formType;            // the check run it belongs to: 0 Form 1040, 1 Form 1040A, 2 Form 1040EZ
  std::string_view form;   // as the screen's title names it: "Form 1040", "Schedule 1 (Form 1040A)"
  std::string_view part;   // the part where its line numbers start again ("Part III"), or empty
  FormLine total;          // the line the form figures
  Figured how;
  bool notBelowZero;       // "not below zero", "if line 6 is larger": 0 when it comes out below
  // How the form names the lines it is figured from when their numbers do
  // not say it ("columns (h) and (l) of line 31a"); empty: by their numbers.
  std::string_view from;
  std::array<FormLine, kMostLines> lines;
};

// Every row, the main forms first, then the schedules in grid order.
std::span<const LineArithmetic> LineArithmeticTable();

}  // namespace vantrel
