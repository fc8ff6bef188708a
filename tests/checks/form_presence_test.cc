// The field ranges by which the checks find a supporting form hold that
// form's fields and nothing else, as the data set lays them out.
#include <string>

#include <gtest/gtest.h>

#include "checks/form_presence.h"
#include "tests/checks/return_fixture.h"

namespace vantrel {
namespace {

using namespace checks;

// The form a field belongs to: its screen name without the screen part
// ("F8582S12" is on Form 8582, "SDS1" on Schedule D).
std::string FormOf(int field) {
  std::string name = testing::RealFieldTable().Read(field).screenName;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.pop_back();
  if (!name.empty() && name.back() == 'S') name.pop_back();
  return name;
}

TEST(FormPresence, RangesHoldWholeForms) {
  for (const FormRange& r : {kForm8582, kForm6198, kForm8283, kForm4797, kScheduleD, kForm6252}) {
    EXPECT_EQ(FormOf(r.first), FormOf(r.last)) << r.name;
    EXPECT_NE(FormOf(r.first - 1), FormOf(r.first)) << r.name << " starts later";
    EXPECT_NE(FormOf(r.last + 1), FormOf(r.last)) << r.name << " ends sooner";
  }
  // Two copies of a form lie side by side and end where the form ends.
  for (const auto& [one, two] : {std::pair{kForm4137Copy1, kForm4137Copy2}, std::pair{kForm5329Copy1, kForm5329Copy2}}) {
    EXPECT_NE(FormOf(one.first - 1), FormOf(one.first)) << one.name;
    EXPECT_EQ(one.last + 1, two.first) << one.name;
    EXPECT_EQ(one.last - one.first, two.last - two.first) << one.name;
    EXPECT_EQ(FormOf(two.last), FormOf(one.first)) << two.name;
    EXPECT_NE(FormOf(two.last + 1), FormOf(two.last)) << two.name;
  }
}

TEST(FormPresence, AnyFieldOfTheRangeMakesTheFormPresent) {
  struct Case {
    const char* what;
    int field;
    std::string text;
    bool present;
  };
  const Case cases[] = {
      {"nothing filled in", 0, "", false},
      {"the first field", 2666, "JOHN PUBLIC", true},
      {"the last field", 2943, "1", true},
      {"blanks only", 2700, "   ", false},
      {"the field before the form", 2665, "1", false},
      {"the field after the form", 2944, "1", false},
  };
  for (const Case& c : cases) {
    testing::CheckFixture f;
    if (c.field != 0) f.Set(c.field, c.text);
    bool present = false;
    f.Messages([&](CheckRun& run) { present = FormPresent(run, kForm8582); });
    EXPECT_EQ(present, c.present) << c.what;
  }
}

}  // namespace
}  // namespace vantrel
