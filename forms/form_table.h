// The form table: which library screens and which field numbers make up each
// cell of the form grid, how many copies a form may have and how far apart the
// copies' fields lie. This is the one place where forms, screens and field
// numbers are tied together; the data-entry code and the data compiler both
// read it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/statements.h"

namespace vantrel {

// One data-entry screen of a form, for copy 1.  A screen without fields has
// first == last == 0.
struct FormScreen {
  int record;  // SCREENS.DAT record
  int first;   // first field number (copy 1)
  int last;    // last field number (copy 1)
};

enum class CellKind : std::uint8_t {
  kForm,       // a form or schedule entered on its own screens
  kStatement,  // W-2, W-2G or W-2P: opens the statement grid
  kBeep,       // cell 22: Enter beeps
  kNothing,    // cells 34 and 35: Enter does nothing
};

inline constexpr int kMaxFormScreens = 12;

struct FormCell {
  int cell;                      // 1 to 35
  CellKind kind;
  std::string_view key;          // form key in FORM.DAT ScreenName (data compiler)
  std::string_view title;        // row 23 text of the grid
  int copies;                    // 1 for forms without copies
  std::string_view copyPrompt;   // empty when copies == 1
  int stride;                    // fields between copies (0 when copies == 1)
  int statementKind;             // 1, 2, 3 for W-2, W-2G, W-2P; else 0
  int screenCount;
  std::array<FormScreen, kMaxFormScreens> screens;
};

inline constexpr int kGridCells = 35;

// Row k - 1 describes grid cell k.
const std::array<FormCell, kGridCells>& FormTable();

// The field range of screen `s` (0-based index into cell.screens) for copy
// `copy` (1-based): copy 1's range moved up by (copy - 1) * stride.  A screen
// without fields keeps 0 and 0.  A statement cell's copy has one screen
// (s == 0): its statement's screen with the copy's fields.
FormScreen CopyScreen(const FormCell& cell, int s, int copy);
// The number of screens one copy of the cell is entered on: the form's
// screens, or 1 for a statement.
int CopyScreenCount(const FormCell& cell);

// The statements of the W-2 grid (forms/statements.h).
constexpr const std::array<StatementKind, 3>& StatementKinds() { return kStatementKinds; }

// The SCREENS.DAT record field `field` stands on, in whichever copy of its
// form or statement; 0 for a field on no screen (the HEADER fields, the
// unused grid entry).
int ScreenOfField(int field);

// The form grid's name of a form key ("Form 1040", "Schedule SE",
// "Form 1040EZ"), padded to 16 characters: "Form" for a screen name starting
// with "F", "Schedule" otherwise, then the key without its first letter.
std::string FormListEntry(const std::string& screenName, const std::string& key);

// Fields 2974 to 2991 make the grid's 22nd entry and belong to no screen.
inline constexpr int kUnusedFirstField = 2974;
inline constexpr int kUnusedLastField = 2991;
inline constexpr std::string_view kUnusedKey = "F(unused)";
// Fields 1 to 7 belong to no form ("HEADER" records).
inline constexpr int kHeaderFields = 7;
inline constexpr int kLastField = 5537;

}  // namespace vantrel
