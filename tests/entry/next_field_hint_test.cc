// The hint of an upward move in data entry, from the place of the field
// moved to: its line where its screen names one, else its caption, and
// never past column 54, cut after a whole word.
#include "entry/next_field_hint.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

TEST(NextFieldHint, NamesTheLineOrTheCaption) {
  struct Case {
    const char* name;
    std::string line;
    std::string label;
    std::string hint;
  };
  const Case cases[] = {
      {"a line", "7", "Tax from the tax table (single column)", "Next: line 7"},
      {"a line with its letter", "12b", "20% of 12a", "Next: line 12b"},
      {"no line", "", "Name(s) shown on Form 1040", "Next: Name(s) shown on Form 1040"},
      {"a long caption is cut before the insert state, without its comma", "",
       "Description of the property that was given away, with its location",
       "Next: Description of the property that was given away"},
      {"a caption that just fits stays whole", "", "Total of the amounts you received as an employee",
       "Next: Total of the amounts you received as an employee"},
      {"a word longer than the room is cut inside it", "", std::string(60, 'X'), "Next: " + std::string(48, 'X')},
      {"neither line nor caption", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldPlace place;
    place.line = c.line;
    place.label = c.label;
    const std::string hint = NextFieldHint(place);
    EXPECT_EQ(hint, c.hint);
    EXPECT_LE(hint.size(), 54u);
  }
}

}  // namespace
}  // namespace vantrel
