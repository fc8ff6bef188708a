// Type codes and their allowed characters.  See content_rules.h.
#include "forms/content_rules.h"

#include <array>

namespace vantrel {
namespace {

// The blank at the end is part of the set, so every row with letters also allows spaces.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ ";
constexpr std::string_view kDigits = "1234567890";

// One row of the tables below. Compose joins the parts in the order before, letters, digits,
// after.
struct TypeRow {
  std::string_view code;
  std::string_view before;  // text before the digits/letters part
  bool letters;
  bool digits;
  std::string_view after;
};

// clang-format off
constexpr std::array<TypeRow, 6> kTwoCharacter = {{
  {"A ", "", true,  false, ""},
  {"Y ", "YN ", false, false, ""},
  {"Y1", "YSB ", false, false, ""},
  {"SC", "SC ", false, false, ""},
  {" N", "", false, true,  "-"},
  {"AN", "", true,  true,  ""},
}};

// A row here replaces the whole two-character result and adds nothing to it: " N" allows digits
// and a minus, while " N-" allows digits alone. The rows made of words give single characters, so
// repeated letters have no effect on which ones are allowed.
constexpr std::array<TypeRow, 10> kThreeCharacter = {{
  {" N-", "", false, true,  ""},
  {" NZ", "", false, true,  "NRAAPPLIED"},
  {"ANN", "", true,  true,  "&%-"},
  {"AN<", "", true,  true,  "<"},
  {"CNV", "HYMMMQ", false, false, ""},
  {"PAL", "PAL ", false, false, ""},
  {"NUM", "0123456789", false, false, ""},
  {"  X", "X ", false, false, ""},
  {" NS", "", false, true,  "DECENDENTAPPLIEDEXEMPTAMISHMENNONITEMEXICANCANADIANSSA205(C)"},
  {"  R", "CHILDGRANDCHILDGRANDPARENTPARENTBROTHERSISTERAUNTUNCLENEPHEWNIECENONESONDAUGHTEROTHER",
   false, false, ""},
}};
// clang-format on

std::string Compose(const TypeRow& r) {
  std::string s(r.before);
  if (r.letters) s += kLetters;
  if (r.digits) s += kDigits;
  s += r.after;
  return s;
}

}  // namespace

// The order of the two passes matters. "ANN" first matches "AN" and gets letters, blank and
// digits, then matches its own row and gains "&%-".
std::string AllowedFor(std::string_view typeCode) {
  std::string allowed;
  if (typeCode.size() >= 2) {
    for (const auto& r : kTwoCharacter)
      if (typeCode.substr(0, 2) == r.code) allowed = Compose(r);
  }
  if (typeCode.size() >= 3) {
    for (const auto& r : kThreeCharacter)
      if (typeCode.substr(0, 3) == r.code) allowed = Compose(r);
  }
  return allowed;
}

}  // namespace vantrel
