// Type codes and their allowed characters.  See content_rules.h.
#include "forms/content_rules.h"

#include <array>

namespace vantrel {
namespace {

// Finds the one table row for a field's type code and takes from it both the characters allowed
// and the words shown to the user, so the two agree on the row. AllowedFor and TypeInWords both go
// through RowOf; AllowedFor then joins the row's parts with Compose. The blank at the end of
// kLetters lets a field of letters hold several words.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ ";
constexpr std::string_view kDigits = "1234567890";

struct TypeRow {
  std::string_view code;
  std::string_view before;  // text before the digits/letters part
  bool letters;
  bool digits;
  std::string_view after;
  std::string_view words;   // what the field takes, said to the user
};

// clang-format off
constexpr std::array<TypeRow, 6> kTwoCharacter = {{
  {"A ", "", true,  false, "", "letters and blanks"},
  {"Y ", "YN ", false, false, "", "Y or N"},
  {"Y1", "YSB ", false, false, "", "Y (you), S (spouse) or B (both)"},
  {"SC", "SC ", false, false, "", "SC, the spouse's consent"},
  {" N", "", false, true,  "-", "digits and a minus sign"},
  {"AN", "", true,  true,  "", "letters, digits and blanks"},
}};

// A row here can override a shorter code: " N-" first matches " N", which allows a minus, and then
// this table's row, which does not. A code such as "NUM" matches in this table alone.
constexpr std::array<TypeRow, 10> kThreeCharacter = {{
  {" N-", "", false, true,  "", "digits only"},
  {" NZ", "", false, true,  "NRAAPPLIED", "digits, or NRA for a nonresident alien"},
  {"ANN", "", true,  true,  "&%-", "letters, digits, blanks and & % -"},
  {"AN<", "", true,  true,  "<", "letters, digits, blanks and <"},
  {"CNV", "HYMMMQ", false, false, "", "HY, MM or MQ"},
  {"PAL", "PAL ", false, false, "", "P, A or L"},
  {"NUM", "0123456789", false, false, "", "digits only"},
  {"  X", "X ", false, false, "", "X or blank"},
  {" NS", "", false, true,  "DECENDENTAPPLIEDEXEMPTAMISHMENNONITEMEXICANCANADIANSSA205(C)",
   "digits, or a word such as APPLIED or EXEMPT"},
  {"  R", "CHILDGRANDCHILDGRANDPARENTPARENTBROTHERSISTERAUNTUNCLENEPHEWNIECENONESONDAUGHTEROTHER",
   false, false, "", "a relationship word such as SON, DAUGHTER or PARENT"},
}};
// clang-format on

std::string Compose(const TypeRow& r) {
  // The result is a set of characters, not a list of words: "HYMMMQ" admits H, Y, M and Q one by
  // one.
  std::string s(r.before);
  if (r.letters) s += kLetters;
  if (r.digits) s += kDigits;
  s += r.after;
  return s;
}

// The row a type code matches: the three-character row over the
// two-character one; none for a code that matches neither.
const TypeRow* RowOf(std::string_view typeCode) {
  const TypeRow* row = nullptr;
  if (typeCode.size() >= 2) {
    for (const auto& r : kTwoCharacter)
      if (typeCode.substr(0, 2) == r.code) row = &r;
  }
  if (typeCode.size() >= 3) {
    for (const auto& r : kThreeCharacter)
      if (typeCode.substr(0, 3) == r.code) row = &r;
  }
  // Null, for a code under two characters or one without a row, becomes an empty string in
  // AllowedFor and a "nothing" text in TypeInWords.
  return row;
}

}  // namespace

std::string AllowedFor(std::string_view typeCode) {
  const TypeRow* row = RowOf(typeCode);
  return row ? Compose(*row) : std::string();
}

std::string_view TypeInWords(std::string_view typeCode) {
  const TypeRow* row = RowOf(typeCode);
  return row ? row->words : "nothing: no key can be typed here";
}

}  // namespace vantrel
