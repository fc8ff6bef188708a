// The hint of an upward move in data entry, from a screen row's text: a
// line number where the label begins with one, a sub-line letter joined to
// its line's number, the label itself otherwise, and never past column 55.
#include "entry/next_field_hint.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

std::string Row(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

TEST(NextFieldHint, NamesTheLineOrTheLabel) {
  struct Case {
    const char* name;
    std::string row;
    int labelFrom;
    int fieldCol;
    std::string lineAbove;
    std::string hint;
  };
  const Case cases[] = {
      {"a line number", "  7  Tax from the tax table (single column) ......... [_______]", 1, 55, "", "Next: line 7"},
      {"a number with its letter", "13a New home bought (MMDDYY)  [______]", 1, 31, "", "Next: line 13a"},
      {"a letter beside its line", "12a Personal interest ....[_________]  b 20% of 12a ....[_________]", 37, 57, "",
       "Next: line 12b"},
      {"a letter on a row of sub-lines", "   a [________________] .. [_________]     f [________________]", 38, 47,
       "34", "Next: line 34f"},
      {"after a frame's bar", " 1a Old home sold (MMDDYY) ... [______] \xB3  4 Selling price of home  [_________]",
       39, 67, "", "Next: line 4"},
      {"no line number", "Name(s) shown on Form 1040 [____________________________]", 1, 28, "",
       "Next: Name(s) shown on Form 1040"},
      {"a long label is cut before the insert state",
       "Description of the property that was given away, with its location [___]", 1, 70, "",
       "Next: Description of the property that was given away"},
      {"nothing before the field", "[_________]", 1, 2, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string hint = NextFieldHint(Row(c.row), c.labelFrom, c.fieldCol, c.lineAbove);
    EXPECT_EQ(hint, c.hint);
    EXPECT_LE(hint.size(), 54u);
  }
}

}  // namespace
}  // namespace vantrel
