// Form 8453 as the printer receives it: the lines of page 1 with the values
// and marks of each return type, the line count of page 1, the withholding
// sum, page 2 and the condensed-print frame, and a missing or short template.
#include "print/form_8453.h"

#include <gtest/gtest.h>

#include <set>

#include "core/withholding.h"
#include "tests/print/print_support.h"

namespace vantrel::print {
namespace {

using testing::MapFields;
using testing::PrintBench;
using testing::RetPage1;
using testing::RetPage2;
using testing::Summary;
using testing::TemplateLine;

struct Form8453Paper {
  std::vector<std::string> page1;
  std::vector<std::string> page2;
};

// Takes the Form 8453 part apart, failing the test where its frame is not
// the one the printer must receive.
Form8453Paper Read8453(const std::string& part) {
  Form8453Paper paper;
  std::size_t at = 0;
  // A mismatch does not stop the walk: the position moves on by the expected length either way, so
  // one wrong byte in the frame does not shift what is read behind it.
  auto expect = [&](const std::string& what) {
    EXPECT_EQ(part.substr(at, what.size()), what) << "at byte " << at;
    at += what.size();
  };
  expect("\x0F\r\n");
  while (at < part.size() && part[at] != '\x0C') {
    paper.page1.push_back(part.substr(at, 136));
    at += 136;
    expect("\r\n");
  }
  expect("\x0C\r\n");
  while (at < part.size() && part[at] != '\x0C') {
    paper.page2.push_back(part.substr(at, 136));
    at += 136;
    // Page 2 ends its lines with two carriage returns and a line feed, so they lie 139 bytes
    // apart, one more than on page 1.
    expect("\r\r\n");
  }
  expect("\x0C\r\n\x12\r\n");
  EXPECT_EQ(at, part.size());
  return paper;
}

// The column counts from 1. The text overwrites as many characters as it has, so {7, 118,
// "123456789"} replaces columns 118 to 126 of record 7 and the line keeps its width.
struct Change {
  int record;
  int column;
  std::string text;
};

// Page 1 of the test template with changes made and some records left out.
std::vector<std::string> ExpectedPage1(const std::vector<Change>& changes, const std::set<int>& absent = {}) {
  std::vector<std::string> lines;
  for (int r = 1; r <= 63; ++r) {
    // A record left out closes the gap: without 32 to 34, record 35 becomes the 32nd line and the
    // page has 60.
    if (absent.count(r)) continue;
    std::string line = TemplateLine(r);
    for (const Change& c : changes)
      if (c.record == r) line.replace(static_cast<std::size_t>(c.column - 1), c.text.size(), c.text);
    lines.push_back(line);
  }
  return lines;
}

// The field numbers in values depend on the type: the 123456780 printed on record 27 at column 52
// comes from field 159 for type '0', 267 for '1' and 377 for '2'.
struct Case {
  const char* what;
  char type;
  // The parts are divided by '<', which prints as a blank. Types '0' and '1' fill the name out to
  // 35 columns or cut it there; type '2' only adds one blank behind it and, at an '&', moves the
  // second first name to record 9.
  std::string name;  // the "[060]" value
  std::map<int, std::string> values;
  std::vector<Change> changes;  // besides the withholding total "0"
  std::set<int> absent;
};

TEST(Form8453Test, PageOneOfEachReturnType) {
  // With direct deposit, S or C puts an X on record 29 at column 48 or 65, and source 2 or 3 puts
  // one on record 30 at column 48 or 65. The filing status then picks the record of the last mark:
  // 1 gives 32, 2 gives 33 and 3 gives 34; Form 1040EZ gets 32.
  const Case cases[] = {
      {"Form 1040 without direct deposit: records 27-34 as the template has them",
       '0', "JOHN A<DOE<JR",
       {{11, "123456789"}, {13, "987654321"}, {14, "12 MAIN ST                         "},
        {16, "SPRINGFIELD           "}, {17, "IL"}, {18, "62701    "}, {89, "45000       "},
        {134, "5000     "}, {146, "300      "}, {27, "1"}},
       {{7, 7, "JOHN A DOE JR                      "}, {7, 118, "123456789"}, {9, 118, "987654321"},
        {11, 7, "12 MAIN ST                         "}, {13, 7, "SPRINGFIELD           "}, {13, 31, "IL"},
        {13, 35, "62701    "}, {19, 123, "45000       "}, {20, 123, "5000     "}, {22, 123, "300      "}},
       {}},
      {"Form 1040, savings account, source code 3, single",
       '0', "JOHN<DOE",
       {{159, "123456780"}, {160, "ACCT-1           "}, {161, "3"}, {162, "S"}, {163, " "}, {27, "1"}},
       {{7, 7, "JOHN DOE                           "}, {27, 52, "123456780"}, {28, 52, "ACCT-1           "},
        {29, 48, "X"}, {30, 65, "X"}, {32, 78, "X"}},
       {}},
      {"Form 1040A, checking, source 2, joint return owned by the spouse",
       '1', "JOHN<DOE",
       {{267, "123456780"}, {269, "2"}, {270, "C"}, {271, "2"}, {178, "2"}},
       {{7, 7, "JOHN DOE                           "}, {27, 52, "123456780"}, {29, 65, "X"}, {30, 48, "X"},
        {33, 91, "X"}},
       {}},
      {"Form 1040, married filing separately, ownership 0",
       '0', "JOHN<DOE",
       {{159, "123456780"}, {163, "0"}, {27, "3"}},
       {{7, 7, "JOHN DOE                           "}, {27, 52, "123456780"}, {34, 78, "X"}},
       {}},
      {"Form 1040 with direct deposit and no known filing status: page 1 has 60 lines",
       '0', "JOHN<DOE",
       {{159, "123456780"}, {27, " "}},
       {{7, 7, "JOHN DOE                           "}, {27, 52, "123456780"}},
       {32, 33, 34}},
      {"Form 1040, a name longer than the room is cut to it",
       '0', "CHRISTOPHER JONATHAN<WORTHINGTON-SMYTHE<III",
       {},
       {{7, 7, "CHRISTOPHER JONATHAN WORTHINGTON-SM"}},
       {}},
      {"Form 1040EZ joint names: the spouse on record 9, no blanks added",
       '2', "JOHN & MARY<DOE",
       {{350, "123456789"}, {361, "2000   "}},
       {{7, 7, "JOHN  DOE "}, {7, 118, "123456789"}, {9, 7, "MARY"}, {19, 123, "2000   "}},
       {}},
      {"Form 1040EZ single name leaves record 9 alone; direct deposit marks record 32",
       '2', "JOHN<DOE",
       {{377, "123456780"}, {380, "S"}, {379, "2"}},
       {{7, 7, "JOHN DOE "}, {27, 52, "123456780"}, {29, 48, "X"}, {30, 48, "X"}, {32, 78, "X"}},
       {}},
  };
  for (const Case& c : cases) {
    PrintBench bench({});
    // Form 8453 draws on two sources: the name comes from the "[060]" element of the transmission
    // record, the other values from the return's own fields.
    bench.returnFields.values = c.values;
    PrintOutcome outcome =
        bench.Print(RetPage1(c.type, "[060]" + c.name) + RetPage2(c.type, "[010]1") + Summary());
    ASSERT_TRUE(outcome.ok()) << c.what;
    Form8453Paper paper = Read8453(bench.Form8453Part());
    std::vector<Change> changes = c.changes;
    // None of the cases fills a withholding field, yet the sum is printed: zero stands as "0", not
    // as blanks.
    changes.push_back({21, 123, "0"});
    EXPECT_EQ(paper.page1, ExpectedPage1(changes, c.absent)) << c.what;
    // The size must hold before the loop indexes the lines: record 64 is at index 0 and record 127
    // at index 63.
    ASSERT_EQ(paper.page2.size(), 64u) << c.what;
    for (int r = 64; r <= 127; ++r) EXPECT_EQ(paper.page2[static_cast<std::size_t>(r - 64)], TemplateLine(r));
  }
}

TEST(Form8453Test, WithholdingOfTwentyW2sIsPrintedOnRecord21) {
  PrintBench bench({});
  // The W-2 statements lie 34 fields apart: k = 1 gives field 3009, k = 20 gives 3655.
  for (int k = 1; k <= 20; ++k) bench.returnFields.values[2975 + 34 * k] = "100      ";
  ASSERT_TRUE(bench.Print(RetPage1('0', "[060]A<B") + RetPage2('0', "") + Summary()).ok());
  Form8453Paper paper = Read8453(bench.Form8453Part());
  ASSERT_EQ(paper.page1.size(), 63u);
  // Record 21 is at index 20 because no record is dropped here. The sum is written without blanks
  // behind it, so the template's period still follows the four digits.
  EXPECT_EQ(paper.page1[20].substr(122, 5), "2000.");
}

// The rounding case runs 0.4 to 0, 0.4 to 0, then 0.6 to 1. In the text case 12X counts 12, ABC
// counts 0 and the 7 behind blanks counts 7, hence 19.
TEST(SumWithholdingTest, AddsTheWithheldFieldOfEveryStatement) {
  struct Sum {
    const char* what;
    std::map<int, std::string> values;
    std::int32_t total;
  } cases[] = {
      {"none", {}, 0},
      {"first and last W-2, W-2G and W-2P", {{3009, "100"}, {3655, "20 "}, {3677, "3"}, {4286, "4"}, {4317, "5"}, {4524, "6"}}, 138},
      {"rounded after each addition", {{3009, "0.4"}, {3043, "0.4"}, {3077, "0.6"}}, 1},
      {"leading number only; text without one counts 0", {{3009, "12X"}, {3043, "ABC"}, {3077, "  7"}}, 19},
      {"fields beside the withholding are not added", {{3008, "999"}, {3010, "999"}, {3676, "999"}}, 0},
      // The total is the checks' own 32-bit total: one that would leave the
      // range stays at its limit, as the comparison with line 56 sees it.
      {"beyond the 32-bit range", {{3009, "999999999999"}, {3043, "999999999999"}}, 2147483647},
  };
  for (const Sum& c : cases) {
    MapFields fields;
    fields.values = c.values;
    EXPECT_EQ(SumWithholding(fields), c.total) << c.what;
  }
}

TEST(Form8453Test, MissingOrShortTemplateStopsBeforeCondensedPrint) {
  struct TemplateCase {
    const char* what;
    int records;  // -1: no file
    int number;
    std::string detail;
  } cases[] = {
      {"missing", -1, 53, "8453.dat cannot be read: No such file or directory"},
      {"short", 50, 62, "8453.dat holds 50 of the 127 lines of Form 8453."},
  };
  for (const TemplateCase& c : cases) {
    PrintBench bench({});
    if (c.records < 0) {
      std::filesystem::remove(bench.folder.path() / "8453.dat");
    } else {
      bench.folder.Write("8453.dat", testing::Template8453Bytes(c.records));
    }
    PrintOutcome outcome = bench.Print(RetPage1('0', "[060]A<B") + RetPage2('0', "") + Summary());
    ASSERT_TRUE(outcome.fault) << c.what;
    EXPECT_EQ(outcome.fault->number, c.number) << c.what;
    EXPECT_EQ(outcome.fault->detail, c.detail) << c.what;
    // An empty part means that not even the \x0F was sent: the template has to be read and counted
    // before the first byte of the form, or the printer would be left in condensed print.
    EXPECT_EQ(bench.Form8453Part(), "") << c.what;
    EXPECT_FALSE(bench.BeforeForm8453().empty()) << c.what;
  }
}

}  // namespace
}  // namespace vantrel::print
