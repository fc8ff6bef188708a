// The help of F1, composed from the data set: the guide's paragraph on a
// form, what a field takes in words, the window's rows for a field of the
// compiled data set, and the window over the screen that leaves the screen
// as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/field_params.h"
#include "core/field_place.h"
#include "core/screen_library.h"
#include "entry/field_help.h"
#include "platform/read_file.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

// The sample guide holds a trap for each rule of the search: a paragraph before the section
// heading, a name that opens another name, and a form named at a line's start with no blank line
// above it. Its lines end in CR LF; the expected paragraphs show the line ends turned into single
// blanks.
TEST(GuideParagraph, TheParagraphOpeningWithTheFormsNameInTheFormsSection) {
  const std::string guide =
      "1. WHAT IT DOES\r\n"
      "\r\n"
      "Form 1040. Mentioned before the section: not this one.\r\n"
      "\r\n"
      "15. THE FORMS AND SCHEDULES\r\n"
      "===========================\r\n"
      "\r\n"
      "Form 1040. The full return, on\r\n"
      "eight screens.\r\n"
      "\r\n"
      "Form 1040A. The shorter return.\r\n"
      "Form 1040EZ. Not a paragraph of its own: no blank line above.\r\n"
      "\r\n"
      "Schedule SE. Two copies.\r\n";
  // A name has to match whole: Schedule S finds nothing although Schedule SE is there. Form 1040EZ
  // belongs to the Form 1040A paragraph, so its text comes with that one and its own lookup is
  // empty.
  const struct {
    const char* form;
    const char* paragraph;
  } cases[] = {
      {"Form 1040", "Form 1040. The full return, on eight screens."},
      {"Form 1040A", "Form 1040A. The shorter return. Form 1040EZ. Not a paragraph of its own: no blank line above."},
      {"Form 1040EZ", ""},
      {"Schedule SE", "Schedule SE. Two copies."},
      {"Schedule S", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GuideParagraph(guide, c.form), c.paragraph) << c.form;
  EXPECT_EQ(GuideParagraph("Form 1040. A guide without the section.\r\n", "Form 1040"), "");
}

TEST(GuideParagraph, EveryFormOfTheGridHasOneInTheBuildsGuide) {
  const std::string guide = ReadWholeFile(testing::RealDataDir() / "vntguide.doc").value_or("");
  // A guide that cannot be read arrives as an empty string; stopping here gives one failure
  // instead of one for each form.
  ASSERT_FALSE(guide.empty());
  for (const char* form : {"Form 1040", "Form 1040A", "Form 1040EZ", "Form 2106", "Form 2119", "Form 2441",
                           "Form 3903", "Form 4136", "Form 4137", "Form 4255", "Form 4562", "Form 4684",
                           "Form 4797", "Form 4835", "Form 5329", "Form 6198", "Form 6251", "Form 6252",
                           "Form 8283", "Form 8582", "Form 8606", "Form (unused)", "Form W-2", "Form W-2G",
                           "Form W-2P", "Schedule A", "Schedule B", "Schedule C", "Schedule D", "Schedule E",
                           "Schedule F", "Schedule R", "Schedule SE"})
    EXPECT_NE(GuideParagraph(guide, form), "") << form;
}

// The code is padded with blanks to seven characters, and the length is read from its text, so
// that the two cannot disagree.
FieldParam Param(const std::string& type, const std::string& lengthText, int minLength) {
  FieldParam f;
  f.typeCode = type;
  f.typeCode.resize(7, ' ');
  f.lengthText = lengthText;
  f.length = ReadDecimal(lengthText);
  f.minLength = minLength;
  return f;
}

// The minimum picks the wording: 9 of 9 is an exact count and required, 0 of 9 is up to 9, 5 of 9
// a range. An amount takes both a code without the minus and a length of 12: at length 10 the same
// code only allows a minus sign, and with the minus in the code 12 characters are digits only.
TEST(TakesInWords, TypeLengthAndMinimumLength) {
  const struct {
    FieldParam f;
    const char* words;
  } cases[] = {
      {Param(" N-", " 9", 9), "digits only, 9 characters, required"},
      {Param(" N-", " 9", 0), "digits only, up to 9 characters"},
      {Param(" N-", " 9", 5), "digits only, 5 to 9 characters"},
      {Param("  X", " 1", 0), "one box: X or blank"},
      {Param("Y ", " 1", 1), "one character: Y or N"},
      {Param(" N", "12", 0), "an amount, up to 12 characters; a loss is typed with a minus"},
      {Param(" N", "10", 0), "digits and a minus sign, up to 10 characters"},  // the minus stays where typed
      {Param(" N-", "12", 0), "digits only, up to 12 characters"},             // no loss in this field
      {Param("ANN", "35", 0), "letters, digits, blanks and & % -, up to 35 characters"},
      {Param(" NZ", " 9", 0), "digits, or NRA for a nonresident alien, up to 9 characters"},
      {Param("ZZZ", " 4", 0), "nothing: no key can be typed here, up to 4 characters"},
  };
  for (const auto& c : cases) EXPECT_EQ(TakesInWords(c.f), c.words) << c.f.typeCode << c.f.lengthText;
}

class FieldHelpData : public ::testing::Test {
 protected:
  void SetUp() override {
    table_.Open(testing::RealDataDir() / "FORM.DAT");
    screens_.Open(testing::RealDataDir() / "SCREENS.DAT", 132);
    guide_ = ReadWholeFile(testing::RealDataDir() / "vntguide.doc").value_or("");
  }
  // Goes the whole way from a field number to the window's text: the place is looked up, its grid
  // name picks the guide's paragraph, and the window is composed from both. The grid name can
  // differ from the form shown in row 1, as for Schedule 1 of Form 1040A.
  std::vector<std::string> Rows(int n) {
    const FieldPlace place = PlaceOfField(table_, screens_, n);
    std::vector<std::string> rows;
    for (const WindowRow& r : FieldHelpWindow(table_.Read(n), place, GuideParagraph(guide_, place.grid)).rows)
      rows.push_back(r.text);
    return rows;
  }
  FieldParamFile table_;
  ScreenLibrary screens_;
  std::string guide_;
};

TEST_F(FieldHelpData, ThePrimarySsnOfForm1040) {
  const std::vector<std::string> rows = Rows(11);
  ASSERT_GE(rows.size(), 6u);
  EXPECT_EQ(rows[0], "Your social security no.");
  EXPECT_EQ(rows[1], "Form 1040, screen 1 of 8");
  EXPECT_EQ(rows[2], "Takes digits only, up to 9 characters.");
  EXPECT_EQ(rows[3], "Sent in the transmission file as item [040] when it is filled in.");
  EXPECT_EQ(rows[4], "");
  // Searching back from position 0 tests only the start of the row, since the paragraph may run on
  // over the rows below.
  EXPECT_EQ(rows[5].rfind("Form 1040. The full return", 0), 0u) << rows[5];
}

TEST_F(FieldHelpData, ALineOfASchedulesCopyAndAFieldThatIsNotSent) {
  std::vector<std::string> rows = Rows(4709 + 78);
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[0], "Net profit or (loss): subtract line 30 from line 5");
  EXPECT_EQ(rows[1], "Schedule C #2, screen 3 of 4, line 31");
  EXPECT_EQ(rows[2], "Takes an amount, up to 12 characters; a loss is typed with a minus.");
  // Schedule 1 of Form 1040A: the form its screen names; the guide's 1040A paragraph.
  rows = Rows(312);
  ASSERT_GE(rows.size(), 6u);
  EXPECT_EQ(rows[1], "Schedule 1 (Form 1040A), screen 9 of 11, line 1");
  EXPECT_EQ(rows[5].rfind("Form 1040A. ", 0), 0u) << rows[5];
  // The first field with an all-blank tag that also has a grid cell stands for its kind. Row 3 is
  // where a field that is sent names its item.
  for (int n = 1; n <= table_.RecordCount(); ++n)
    if (table_.Read(n).xmitTag.find_first_not_of(' ') == std::string::npos && PlaceOfField(table_, screens_, n).cell != 0) {
      EXPECT_EQ(Rows(n)[3], "Not sent in the transmission file.") << n;
      break;
    }
}

// With no guide paragraph the window is 6 rows high. Under row 20 it would take rows 21 to 26 of a
// 25-row screen, so it goes above, to rows 14 to 19. For row 1 it starts at 3, not 2.
TEST(FieldHelpWindowPlace, BelowTheFieldAboveItOrAtTheTop) {
  FieldPlace place;
  place.label = "A caption";
  place.form = "Form 1040";
  const struct {
    int row;
    int top;
  } cases[] = {{5, 6}, {1, 3}, {12, 13}, {20, 20 - 6}};
  for (const auto& c : cases) {
    FieldParam f = Param(" N-", " 9", 0);
    f.row = c.row;
    const TextWindow w = FieldHelpWindow(f, place, "");
    EXPECT_EQ(w.height, 6) << c.row;
    EXPECT_EQ(w.top, c.top) << "field on row " << c.row;
    EXPECT_TRUE(c.row < w.top || c.row >= w.top + w.height) << "the window covers row " << c.row;
  }
  // A window too tall to leave the field's row free goes to the top.
  FieldParam f = Param(" N-", " 9", 0);
  // Below row 11 a 20-row window would end at row 31, and above it there are only 10 rows, so it
  // takes rows 3 to 22 and covers the field. The 2000 characters would fill 25 rows of 80, so the
  // height of 20 also shows that long text is cut.
  f.row = 11;
  const TextWindow tall = FieldHelpWindow(f, place, std::string(2000, 'x'));
  EXPECT_EQ(tall.top, 3);
  EXPECT_EQ(tall.height, 20);
}

TEST(FieldHelpScreen, TheWindowOverTheScreenAndTheScreenAsItWasAfterAKey) {
  testing::TestProgram t;
  t.UseRealData();
  testing::CopyDataSet(t.folder.path());
  ShowScreen(t.p(), 3);
  Colour(t.p(), 15, 3);
  // This text is not part of screen 3 as stored: a help window that cleaned up by drawing the
  // screen again would lose it.
  PrintAt(t.p(), 5, 70, "12345");
  std::vector<std::string> before;
  for (int r = 1; r <= 25; ++r) before.push_back(t.Row(r));
  const Screen copy = t.screen();

  // The SSN stands on row 5: the window opens under it, the field in sight.
  std::string shown, fieldRow;
  // The rows are noted while the window waits for its key, because nothing of it is left once the
  // call returns. The key typed after that closes it.
  t.keys().Then([&] {
    shown = t.Row(6) + t.Row(7) + t.Row(8);
    fieldRow = t.Row(5);
  }).Type("x");
  ShowFieldHelp(t.p(), 11);
  EXPECT_TRUE(t.keys().Done());
  EXPECT_NE(shown.find("Your social security no."), std::string::npos) << shown;
  EXPECT_NE(shown.find("Form 1040, screen 1 of 8"), std::string::npos) << shown;
  EXPECT_EQ(fieldRow, before[4]);
  // An assertion that stops at the first difference keeps a broken restore from reporting up to
  // 2000 cells.
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) ASSERT_EQ(t.screen().At(r, c), copy.At(r, c)) << "row " << r << " column " << c;
  // The current colours have to come back too, or the caller's next text would be printed in those
  // of the window.
  EXPECT_EQ(t.screen().Foreground(), 15);
  EXPECT_EQ(t.screen().Background(), 3);
}

}  // namespace
}  // namespace vantrel
