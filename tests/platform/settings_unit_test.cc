// The settings file reader: what a well-formed file gives, and where a
// malformed one stops.
#include <gtest/gtest.h>

#include "platform/settings.h"

namespace vantrel {
namespace {

// One text mixes blank lines, comments, indentation, a CR before the line feed and names in both
// cases, so each lookup below checks a different reading rule.
TEST(Settings, SectionsKeysCommentsAndBlanks) {
  const Settings s = Settings::Parse(
      "; the preparer's settings\n"
      "\n"
      "[Printer]\n"
      "  LPT1 =  |lp -o raw  \r\n"
      "[modem]\n"
      "host_number = 1 800 555 0100\n"
      "   ; an indented comment\n"
      "host_login1 = ab;cd=ef gh\n"
      "Host_Login2 =\n"
      "[PORTS]\n",
      "VANTREL.INI");
  // Blanks and the CR around the value are dropped but those inside it stay: "  |lp -o raw  \r"
  // gives "|lp -o raw".
  EXPECT_EQ(s.Get("printer", "lpt1"), "|lp -o raw");
  EXPECT_EQ(s.Get("PRINTER", "Lpt1"), "|lp -o raw");
  EXPECT_EQ(s.Get(setting::kLpt1), "|lp -o raw");
  EXPECT_EQ(s.Get("modem", "host_number"), "1 800 555 0100");
  // A semicolon opens a comment only as the first non-blank character of a line, and only the
  // first equals sign splits key from value, so both survive here.
  EXPECT_EQ(s.Get("modem", "host_login1"), "ab;cd=ef gh");
  // A key with nothing after its equals sign is present and empty, which differs from the nullopt
  // of an absent key on the next line but one.
  EXPECT_EQ(s.Get(setting::kHostLogin2), "");
  EXPECT_EQ(s.Get("modem", "lpt1"), std::nullopt);
  // [PORTS] stands in the text without keys, so the fallback is returned.
  EXPECT_EQ(s.GetOr("ports", "com1", "/dev/ttyS0"), "/dev/ttyS0");
}

struct BadCase {
  std::string text;
  const char* where;
};

class MalformedSettings : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedSettings, StopWithTheFileAndLine) {
  try {
    Settings::Parse(GetParam().text, "VANTREL.INI");
    FAIL() << "accepted: " << GetParam().text;
  } catch (const SettingsError& e) {
    // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
    // rest of the wording free.
    EXPECT_EQ(std::string(e.what()).rfind(GetParam().where, 0), 0u) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedSettings,
                         ::testing::Values(BadCase{"[printer]\nlpt1 /dev/lp0\n", "VANTREL.INI line 2: "},
                                           BadCase{"lpt1 = x\n", "VANTREL.INI line 1: "},
                                           BadCase{"[printer\n", "VANTREL.INI line 1: "},
                                           BadCase{"; c\n[ ]\n", "VANTREL.INI line 2: "},
                                           BadCase{"[modem]\n = value\n", "VANTREL.INI line 2: "}));

// A name the programs do not read, and a NUL byte: each refused on its line
// with what is wrong, and the names the file may hold instead.
TEST(Settings, UnknownNamesAndNulBytesAreRefusedOnTheirLine) {
  struct Case {
    const char* name;
    std::string text;
    std::string problem;
    std::string hint;
  };
  // The 40-letter key is quoted as 21 letters and three dots. Each NUL is added as a one-character
  // string, because one inside a literal would end the text there.
  const Case cases[] = {
      {"misspelled section", "; mine\n\n[prnter]\nlpt1 = x\n", "VANTREL.INI line 3: unknown section [prnter].",
       "The sections are [printer], [ports] and [modem]."},
      {"misspelled key", "[printer]\nlpt 1 = x\n", "VANTREL.INI line 2: unknown key \"lpt 1\" in [printer].",
       "The only key of [printer] is lpt1."},
      {"key of another section", "[Modem]\nhost_number = 1\ncom1 = /dev/ttyS0\n",
       "VANTREL.INI line 3: unknown key \"com1\" in [modem].",
       "The keys of [modem] are host_number, host_login1 and host_login2."},
      {"long name", "[ports]\n" + std::string(40, 'c') + " = 1\n",
       "VANTREL.INI line 2: unknown key \"" + std::string(21, 'c') + "...\" in [ports].",
       "The keys of [ports] are com1 and com2."},
      {"NUL in a value", "[ports]\ncom1 = /dev/ttyS0" + std::string(1, '\0') + "1\n",
       "VANTREL.INI line 2: the line holds a NUL byte.", "Save the file as plain text."},
      {"NUL in a comment", "[ports]\n\n;" + std::string(1, '\0') + "\n", "VANTREL.INI line 3: the line holds a NUL byte.",
       "Save the file as plain text."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Settings::Parse(c.text, "VANTREL.INI");
      // Unlike FAIL, this does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const SettingsError& e) {
      EXPECT_EQ(e.problem, c.problem);
      EXPECT_EQ(e.hint, c.hint);
      EXPECT_EQ(std::string(e.what()), c.problem + " " + c.hint);
    }
  }
}

TEST(Settings, AMissingFileGivesEmptySettings) {
  const Settings s = Settings::Load("/tmp/vantrel-no-such-folder/VANTREL.INI");
  EXPECT_EQ(s.Get("printer", "lpt1"), std::nullopt);
}

// Only a missing file counts as empty settings; a path that exists but cannot be read as a file
// throws.
TEST(Settings, ADirectoryInPlaceOfTheFileIsReported) {
  EXPECT_THROW(Settings::Load("/tmp"), SettingsError);
}

}  // namespace
}  // namespace vantrel
