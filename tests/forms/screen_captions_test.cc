// Captions and lines read off pictures drawn for the test: each picture is
// a few rows with its fields marked by brackets, as the compiled screens
// mark them, and every field's line and caption is expected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/screen_captions.h"

namespace vantrel {
namespace {

// The two texts a field must get. A case pairs them with the captions by position, so they are
// listed in reading order: row by row, and left to right within a row. An empty string is an
// expectation too: the field gets no line, or no label.
struct Expected {
  std::string line;
  std::string label;
};

// A picture of the given rows (from row 1), the fields found between "["
// and "]" in reading order, and their captions.
struct Drawn {
  // The rows are joined without separators, so the character at row r, column c (both from 1)
  // stands at index (r - 1) * 80 + c - 1. Row 2, column 1 is index 80.
  std::string picture;
  std::vector<FieldSpot> spots;
};

// Rows missing from the list are drawn blank, so a picture has 22 rows however few a case gives;
// rows after the 22nd would be dropped. Each "[" needs its "]" within the first 80 columns, as the
// field's width is measured up to it.
Drawn Draw(const std::vector<std::string>& rows) {
  Drawn d;
  for (int r = 1; r <= 22; ++r) {
    std::string text = r <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(r - 1)] : "";
    // Padding to exactly 80 keeps the rows below in place; one row of another length would shift
    // every later field away from its spot.
    text.resize(80, ' ');
    for (std::size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
      const std::size_t close = text.find(']', open);
      // The indexes count from 0 and the spots from 1, and the field begins after its bracket,
      // hence the + 2. A "[ ]" with its bracket at index 4 gives column 6 and width 1 (6 - 4 - 1).
      d.spots.push_back({r, static_cast<int>(open) + 2, static_cast<int>(close - open - 1)});
    }
    d.picture += text;
  }
  return d;
}

// The first row names the picture in each message, so a case needs at least one row.
void ExpectCaptions(const std::vector<std::string>& rows, const std::vector<Expected>& expected) {
  const Drawn d = Draw(rows);
  const std::vector<Caption> got = ScreenCaptions(d.picture, d.spots);
  // The loop below indexes both lists by one counter, so their sizes must agree first. The
  // assertion leaves only this helper: a test that calls it twice still runs its second picture.
  ASSERT_EQ(got.size(), expected.size()) << rows.front();
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].line, expected[i].line) << "field " << i + 1 << " of the picture starting " << rows.front();
    EXPECT_EQ(got[i].label, expected[i].label) << "field " << i + 1 << " of the picture starting " << rows.front();
  }
}

TEST(ScreenCaptions, LineNumbersOpenTheTextBeforeAField) {
  ExpectCaptions({"Form 1040 (1989)  Income",
                  "  7  Wages, salaries, tips, etc. (attach Forms W-2) .... [         ]",
                  "  8a Taxable interest income ........................... [         ]",
                  " 22  Other income: kind [          ] ................... [         ]",
                  " 5 State/local income tax [       ] 6 Real estate tax [       ]",
                  "Part I  1a Sales after returns .[       ] b Returns ..[       ]",
                  "Part III 10 Any foreign account in 1989?  Yes [ ] No [ ]"},
                 {{"7", "Wages, salaries, tips, etc. (attach Forms W-2)"},
                  {"8a", "Taxable interest income"},
                  {"22", "Other income: kind"},
                  {"22", "Other income: kind"},  // nothing of its own: the caption before it
                  {"5", "State/local income tax"},
                  {"6", "Real estate tax"},
                  {"1a", "Sales after returns"},
                  {"1b", "Returns"},
                  {"10", "Any foreign account in 1989? Yes"},
                  {"10", "No"}});
}

TEST(ScreenCaptions, ALoneLetterFollowsTheLineItContinues) {
  ExpectCaptions({"Schedule C (1989)",
                  " 16a Total IRA distributions ........ [       ]",
                  "   b Taxable amount of line 16a ..... [       ]",
                  " 13  Nontaxable amounts received:",
                  "  a Social security ............. [       ]",
                  "  b Pensions .................... [       ]",
                  "  c Add lines 13a and 13b ....... [       ]",
                  "14 Employee benefits ..[      ] 26a Travel ..........[      ]",
                  "15 Freight ............[      ]   b Meals ...........[      ]",
                  "16 Insurance ..........[      ]   c 20% of line 26b .[      ]",
                  "17a Mortgage interest .[      ]   d 26b less 26c ....[      ]",
                  "  b Other interest ....[      ]"},
                 {{"16a", "Total IRA distributions"},
                  {"16b", "Taxable amount of line 16a"},
                  {"13a", "Social security"},
                  {"13b", "Pensions"},
                  {"13c", "Add lines 13a and 13b"},
                  {"14", "Employee benefits"},
                  {"26a", "Travel"},
                  {"15", "Freight"},
                  {"26b", "Meals"},
                  {"16", "Insurance"},
                  {"26c", "20% of line 26b"},
                  {"17a", "Mortgage interest"},
                  {"26d", "26b less 26c"},
                  {"17b", "Other interest"}});
}

TEST(ScreenCaptions, LinesBesideALineAfterABarAndOnRowsOfSubLines) {
  // A letter after a field takes the number its row began with; a frame's
  // bar parts two columns and is no caption.
  ExpectCaptions({"Schedule A (1989)",
                  "12a Personal interest ....[_________]  b 20% of 12a ....[_________]",
                  "13 Add lines 9a through 11 and 12b: total interest .................[_________]"},
                 {{"12a", "Personal interest"},
                  {"12b", "20% of 12a"},
                  {"13", "Add lines 9a through 11 and 12b: total interest"}});
  ExpectCaptions({"Form 2119 (1989)",
                  " 1a Old home sold (MMDDYY) ... [______] \xB3  4 Selling price of home  [_________]",
                  "  b Have you bought a new home?  [ ]   \xB3  5 Expense of sale  [_________]"},
                 {{"1a", "Old home sold (MMDDYY)"},
                  {"4", "Selling price of home"},
                  {"1b", "Have you bought a new home?"},
                  {"5", "Expense of sale"}});
  // A row of sub-lines in two columns: the right column's letters continue
  // the line above both ("f" is 34f though 34e is further down).
  ExpectCaptions({"Schedule F (1989)",
                  "34  Other expenses (specify):",
                  "   a [________________] .. [_________]     f [________________] ... [_________]",
                  "   b [________________] .. [_________]     g [________________] ... [_________]",
                  "   e [________________] .. [_________]"},
                 {{"34a", ""},
                  {"34a", ""},
                  {"34f", ""},
                  {"34f", ""},
                  {"34b", ""},
                  {"34b", ""},
                  {"34g", ""},
                  {"34g", ""},
                  {"34e", ""},
                  {"34e", ""}});
}

TEST(ScreenCaptions, RowsWithoutANumberGoOnWithTheLineAboveOnlyWhenIndented) {
  // In the signature row the blank after each run of \xc4 is needed: a hex escape takes every hex
  // digit that follows, so a "D" directly after it would become part of the character.
  ExpectCaptions({"Form 1040 (1989)",
                  " Your first name and initial [          ]  Last name [        ]",
                  " 34  You itemize deductions: check here ........... [ ]",
                  "     Standard deduction, or itemized deductions ..... [       ]",
                  " Payments     Check here if any tax is from Forms 1099 ... [ ]",
                  " 6a [ ] Yourself  (leave it blank if someone can claim you)",
                  " 6c Dependents:",
                  "  Dependent 1 [          ]  [ ]",
                  "  1  Persons who provided the care:",
                  "1 [          ] [       ]",
                  "2 [          ] [       ]",
                  " Your signature \xc4\xc4\xc4\xc4\xc4 Date \xc4\xc4\xc4 Occupation [        ]",
                  " Control\acodes\tare\nblanks [    ]",
                  " Campaign fund? (check one)   Yes [ ]  No [ ]"},
                 {{"", "Your first name and initial"},
                  {"", "Last name"},
                  {"34", "You itemize deductions: check here"},
                  {"34", "Standard deduction, or itemized deductions"},
                  {"", "Check here if any tax is from Forms 1099"},
                  {"6a", "Yourself"},
                  {"6c", "Dependent 1"},
                  {"6c", "Dependent 1"},
                  // The numbered rows of a table count its entries.
                  {"1", "1"},
                  {"1", "1"},
                  {"1", "2"},
                  {"1", "2"},
                  {"", "Your signature Date Occupation"},
                  {"", "Control codes are blanks"},
                  {"", "Campaign fund? (check one) Yes"},  // a short answer keeps its question
                  {"", "No"}});
}

TEST(ScreenCaptions, SpotsOffThePictureGetNothing) {
  // The drawn field is the only one on the picture. The others lie above the first row, below the
  // 22nd and right of column 80. The result must still hold one entry for each spot in the order
  // given, which is why the drawn field is expected at index 1.
  Drawn d = Draw({"Form 1040 (1989)", "  7  Wages ..... [       ]"});
  d.spots.insert(d.spots.begin(), FieldSpot{0, 5, 3});
  d.spots.push_back({23, 1, 4});
  d.spots.push_back({3, 81, 2});
  const std::vector<Caption> got = ScreenCaptions(d.picture, d.spots);
  ASSERT_EQ(got.size(), 4u);
  // The joined text is empty only if both parts are, so one check covers line and label.
  EXPECT_EQ(got[0].line + got[0].label, "");
  EXPECT_EQ(got[1].line, "7");
  EXPECT_EQ(got[2].line + got[2].label, "");
  EXPECT_EQ(got[3].line + got[3].label, "");
}

// A form is named by what stands before the year, so the "(Form 1040A)" of Schedule 1 belongs to
// its name. A title that lists several forms, the program's own title and a blank row name no form
// and give an empty text.
TEST(ScreenCaptions, TheFormTheTitleNames) {
  const struct {
    const char* title;
    const char* form;
  } cases[] = {
      {"Form 1040 (1989)  U.S. Individual Income Tax Return               Screen 1 of 8", "Form 1040"},
      {"Schedule SE (1989)  Social Security Self-Employment Tax", "Schedule SE"},
      {"Schedule 1 (Form 1040A) 1989  Interest Income                    Screen 9 of 11", "Schedule 1 (Form 1040A)"},
      {"Forms 1040, 1040A, 1040EZ (1989)  Signatures and Direct Deposit     Last Screen", ""},
      {"  VANTREL Version 10.1  (1989)", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PictureForm(Draw({c.title}).picture), c.form) << c.title;
  // A picture without a single row must be accepted as well, not only one whose first row is
  // blank.
  EXPECT_EQ(PictureForm(""), "");
}

}  // namespace
}  // namespace vantrel
