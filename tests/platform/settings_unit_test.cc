// The settings file reader: what a well-formed file gives, and where a
// malformed one stops.
#include <gtest/gtest.h>

#include "platform/settings.h"

namespace vantrel {
namespace {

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
      "empty =\n"
      "[printer]\n"
      "unknown = kept but unread\n",
      "VANTREL.INI");
  // The value loses its outer blanks and the carriage return, and the later [printer] section does
  // not wipe out what [Printer] gave.
  EXPECT_EQ(s.Get("printer", "lpt1"), "|lp -o raw");
  EXPECT_EQ(s.Get("PRINTER", "Lpt1"), "|lp -o raw");
  EXPECT_EQ(s.Get("modem", "host_number"), "1 800 555 0100");
  // Only the first equals sign splits the line, and a semicolon inside a value starts no comment.
  EXPECT_EQ(s.Get("modem", "host_login1"), "ab;cd=ef gh");
  // A key with nothing after its equals sign is present and empty, unlike the absent key below,
  // which gives nullopt.
  EXPECT_EQ(s.Get("modem", "empty"), "");
  EXPECT_EQ(s.Get("modem", "lpt1"), std::nullopt);
  EXPECT_EQ(s.GetOr("ports", "com1", "/dev/ttyS0"), "/dev/ttyS0");
}

struct BadCase {
  const char* text;
  const char* where;
};

class MalformedSettings : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedSettings, StopWithTheFileAndLine) {
  try {
    Settings::Parse(GetParam().text, "VANTREL.INI");
    FAIL() << "accepted: " << GetParam().text;
  } catch (const SettingsError& e) {
    // rfind from position 0 can match only at the start, so the wording after the prefix stays
    // free.
    EXPECT_EQ(std::string(e.what()).rfind(GetParam().where, 0), 0u) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedSettings,
                         ::testing::Values(BadCase{"[printer]\nlpt1 /dev/lp0\n", "VANTREL.INI line 2: "},
                                           BadCase{"lpt1 = x\n", "VANTREL.INI line 1: "},
                                           BadCase{"[printer\n", "VANTREL.INI line 1: "},
                                           BadCase{"; c\n[ ]\n", "VANTREL.INI line 2: "},
                                           BadCase{"[a]\n = value\n", "VANTREL.INI line 2: "}));

TEST(Settings, AMissingFileGivesEmptySettings) {
  const Settings s = Settings::Load("/tmp/vantrel-no-such-folder/VANTREL.INI");
  EXPECT_EQ(s.Get("printer", "lpt1"), std::nullopt);
}

TEST(Settings, ADirectoryInPlaceOfTheFileIsReported) {
  // The path exists but is no readable file, so it must not pass for a missing one.
  EXPECT_THROW(Settings::Load("/tmp"), SettingsError);
}

}  // namespace
}  // namespace vantrel
