// The address check: city, APO/FPO box and name, state and ZIP, and the
// military post offices, with their messages in order.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checks/rules.h"
#include "tests/checks/return_fixture.h"

namespace vantrel {
namespace {

using testing::CheckFixture;
using Messages = std::vector<std::string>;

// One return's address block and the complete list of messages it should give, in order. An empty
// string stands for a blank field.
struct AddressCase {
  const char* what;
  const char* city;
  const char* state;
  const char* zip;
  const char* box;
  Messages messages;
};

Messages CheckForm1040Address(const AddressCase& c) {
  CheckFixture f({{16, c.city}, {17, c.state}, {18, c.zip}, {19, c.box}});
  // The field numbers go in the order city, state, ZIP, box, and must match those filled in the
  // line above; a swapped pair would test one value under another's rule.
  return f.Messages([](CheckRun& run) { CheckAddress(run, 16, 17, 18, 19); });
}

const std::string kApoBoxMissing =
    "APO/FPO block must be \"X\" when there is an APO/FPO in the City Name.";
const std::string kApoNotFirst = "APO/FPO must occupy the first three (3) positions in the City Name Field.";

TEST(CheckAddress, StateAndZipEdges) {
  // The ZIP is judged by its first three digits, except for heads that need all five: 06390 passes
  // for New York while 06391 does not, and 06390 also passes for Connecticut, as 063 lies in
  // 60-69. A blank ZIP counts as prefix 0 and fails. A state that is missing or unknown ends the
  // matter with its own message, so 99999 goes unreported there.
  const AddressCase cases[] = {
      {"exception head of NY", "ALBANY", "NY", "06390", "", {}},
      {"CT range 60-69 covers 063", "HARTFORD", "CT", "06390", "", {}},
      {"FL 346 lies in its own row", "TAMPA", "FL", "34601", "", {}},
      {"FL 344 is in no FL range", "TAMPA", "FL", "34401", "", {"Incorrect Zipcode for the State of Florida."}},
      {"VA exception head", "ARLINGTON", "VA", "20301", "", {}},
      {"VA 202 belongs to DC", "ARLINGTON", "VA", "20201", "", {"Incorrect Zipcode for the State of Virginia."}},
      {"AR second range", "TEXARKANA", "AR", "75502", "", {}},
      {"DC name in the message", "WASHINGTON", "DC", "22201", "",
       {"Incorrect Zipcode for the State of District of Columbia."}},
      {"exception head needs all five", "ALBANY", "NY", "06391", "", {"Incorrect Zipcode for the State of New York."}},
      {"nine-digit ZIP", "ALBANY", "NY", "122081234", "", {}},
      {"PR is not in the table", "SAN JUAN", "PR", "00901", "", {"Invalid Postal Service State Abbreviation."}},
      {"lower case is not folded", "ALBANY", "ny", "12208", "", {"Invalid Postal Service State Abbreviation."}},
      {"blank state: no ZIP test", "ALBANY", "", "99999", "", {"Missing State."}},
      {"one-letter state", "ALBANY", "N", "12208", "", {"Missing State."}},
      {"blank ZIP has prefix 0", "ALBANY", "NY", "", "", {"Incorrect Zipcode for the State of New York."}},
      {"ZIP with leading blanks", "ALBANY", "NY", "  12208", "", {}},
  };
  // EXPECT_EQ lets the loop go on after a failure, so one run reports each failing case by its
  // label.
  for (const AddressCase& c : cases) EXPECT_EQ(CheckForm1040Address(c), c.messages) << c.what;
}

TEST(CheckAddress, CityRules) {
  // Pairs of blanks may overlap: the three blanks in "NEW   YORK" hold two pairs and give the
  // message twice. Blanks in front of the city are not counted. A single letter is too short but
  // not missing, so it gets the length message alone.
  const AddressCase cases[] = {
      {"blank city", "", "NY", "12208", "", {"Missing City."}},
      {"one letter, no blank test", "A", "NY", "12208", "", {"City Name be at least two (2) characters long."}},
      {"each pair of blanks", "NEW   YORK", "NY", "10001", "",
       {"One or more consecutive spaces in Street Address.", "One or more consecutive spaces in Street Address."}},
      {"leading blanks are no pair", "   ALBANY", "NY", "12208", "", {}},
      {"everything blank", "", "", "", "", {"Missing City.", "Missing State."}},
  };
  for (const AddressCase& c : cases) EXPECT_EQ(CheckForm1040Address(c), c.messages) << c.what;
}

TEST(CheckAddress, CityIsWrittenBackLeftJustified) {
  CheckFixture f({{16, "   NEW  YORK"}, {17, "NY"}, {18, "10001"}});
  const Messages m = f.Messages([](CheckRun& run) { CheckAddress(run, 16, 17, 18, 19); });
  EXPECT_EQ(m, Messages{"One or more consecutive spaces in Street Address."});
  // Just the left edge is cleaned: the double blank inside stays, which makes 9 characters and 13
  // blanks in a field of 22. The run above must come first, since it does the writing.
  EXPECT_EQ(f.Image().Read(16), "NEW  YORK" + std::string(22 - 9, ' '));
}

TEST(CheckAddress, MilitaryPostOffices) {
  // The state's ZIP test runs for these cities too, so 09012 under NJ is reported by state and by
  // post office. For New York it accepts 099, and there the post office range 90-98 alone objects.
  // 97201 is good for Oregon, which leaves just the two post office messages for FPO SEATTLE. A
  // bare "APO" does stand in the first three positions, so it fails as an unknown city instead.
  const AddressCase cases[] = {
      {"APO NEW YORK passes", "APO NEW YORK", "NY", "09012", "X", {}},
      {"APO NEW YORK under NJ", "APO NEW YORK", "NJ", "09012", "X",
       {"Incorrect Zipcode for the State of New Jersey.", "Incorrect State for this APO/FPO."}},
      {"APO NEW YORK, ZIP outside 90-98", "APO NEW YORK", "NY", "09912", "X",
       {"Incorrect Zipcode for this APO/FPO."}},
      {"unknown post office", "APO DENVER", "CO", "80201", "X", {"Invalid City for APO/FPO's."}},
      {"box without APO in front", "NEW YORK", "NY", "10001", "X", {kApoNotFirst}},
      {"FPO without the box: step 5 still runs", "FPO SEATTLE", "WA", "98761", "", {kApoBoxMissing}},
      {"FPO SEATTLE, wrong state and ZIP", "FPO SEATTLE", "OR", "97201", "X",
       {"Incorrect State for this APO/FPO.", "Incorrect Zipcode for this APO/FPO."}},
      {"APO without the box: no post office test", "APO MIAMI", "FL", "33101", "", {kApoBoxMissing}},
      {"APO MIAMI with the box", "APO MIAMI", "FL", "34001", "X", {}},
      {"APO SAN FRANCISCO", "APO SAN FRANCISCO", "CA", "96201", "X", {}},
      {"box marked, city too short for a key", "APO", "NY", "09012", "X", {"Invalid City for APO/FPO's."}},
  };
  for (const AddressCase& c : cases) EXPECT_EQ(CheckForm1040Address(c), c.messages) << c.what;
}

}  // namespace
}  // namespace vantrel
