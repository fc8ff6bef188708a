// The colours of the program's screens, named by what they are for.  Each is a
// foreground, background pair of the 16-colour text palette (a foreground of
// 16 to 31 blinks).  Screens use these names, not bare numbers.
#pragma once

namespace vantrel {

struct ColourPair {
  int fg;
  int bg;
};

namespace colours {
inline constexpr ColourPair kPlain{7, 0};        // the default text colour
inline constexpr ColourPair kNormal{3, 0};       // menu lines, frames, lists
inline constexpr ColourPair kSelected{15, 3};    // the highlighted line of a list
inline constexpr ColourPair kEditing{15, 3};     // the text of the field being edited
inline constexpr ColourPair kBright{15, 0};      // keys, counts, state texts
inline constexpr ColourPair kPrompt{9, 0};       // questions of the main menu
inline constexpr ColourPair kWarning{12, 0};     // error messages, the digits of a choice
inline constexpr ColourPair kNotice{14, 0};      // "Loading Field Parameters. "
inline constexpr ColourPair kBlinking{28, 0};    // "Please Wait. . ."
inline constexpr ColourPair kHelp{2, 0};         // the help lines of rows 24 and 25
inline constexpr ColourPair kCaption{10, 0};     // "Current Editing: " on the form grid
inline constexpr ColourPair kDetail{11, 0};      // the customer's details asked on row 23
inline constexpr ColourPair kCursor{30, 0};      // the blinking character under the cursor
inline constexpr ColourPair kInsertOn{5, 11};    // " INSERT ON "
}  // namespace colours

}  // namespace vantrel
