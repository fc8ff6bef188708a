// Whole print jobs over hand-made transmission files, compared byte for byte
// with what the printer must receive: the plans' screens and page breaks,
// pages that continue a sheet, the Form 1040EZ second page, a record with
// no plan, and the files that stop a job.
#include "print/print_job.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/print/print_support.h"

namespace vantrel::print {
namespace {

using testing::kBreak;
using testing::kOpening;
using testing::Page;
using testing::PrintBench;
using testing::Printed;
using testing::RetPage1;
using testing::RetPage2;
using testing::Summary;

// What a Form 1040 return's two RET records print when no field of theirs
// has a place: the plan's screens and breaks alone.
std::string BlankForm1040() {
  // The first RET record prints as far as screen 6; the job then reads the second, which supplies
  // the screens from 7 on. The break at the end lets the next form start on a fresh sheet.
  return kOpening + kBreak + Printed(3) + Printed(4) + Printed(5) + kBreak + Printed(6) + Printed(7) +
         Printed(8) + kBreak + Printed(9) + Printed(105) + kBreak;
}

TEST(PrintJobTest, Form1040ReturnPrintsItsScreensWithTheValuesAtTheirPlaces) {
  // Each entry starts with a field number, its tag and the row and column of its place. The name
  // does not arrive under the tags of fields 8 to 10: "[060]" is split at '<' into JOHN A, DOE and
  // JR, one for each of them.
  PrintBench bench({
      {8, "[010]", 4, 63, 16},
      {9, "[020]", 5, 13, 14},
      {10, "[030]", 5, 37, 3},
      {11, "[040]", 5, 70, 9},
      {28, "[200]", 3, 10},
      {29, "[210]", 22, 1},  // line 22 is filled but never printed
      {30, "[200]", 3, 30},  // a second field of the same tag on the same screen
      {104, "[500]", 3, 10},
  });
  // Elements of one tag are used up in order: the first "[200]" puts 5000 in field 28 at column
  // 10, the second puts 6000 in field 30 at column 30. "[050]" has no field in the table and is
  // passed over without a fault.
  const std::string xmit = RetPage1('0', "[040]123456789[050]DOE [060]JOHN A<DOE<JR[200]5000[200]6000[210]LOST") +
                           RetPage2('0', "[500]77") + Summary();
  PrintOutcome outcome = bench.Print(xmit);
  ASSERT_TRUE(outcome.ok()) << outcome.fault->detail;
  const std::string expected =
      kOpening + kBreak +
      Printed(3, {{4, 63, "JOHN A"}, {5, 13, "DOE"}, {5, 37, "JR"}, {5, 70, "123456789"}}) +
      Printed(4, {{3, 10, "5000"}, {3, 30, "6000"}}) + Printed(5) + kBreak + Printed(6) +
      Printed(7, {{3, 10, "77"}}) + Printed(8) + kBreak + Printed(9) + Printed(105) + kBreak;
  EXPECT_EQ(bench.BeforeForm8453(), expected);
  EXPECT_EQ(bench.progress.shown,
            (std::vector<std::string>{"Printing 1040 Page 1", "Printing 1040 Page 2",
                                      "Printing Form 8453 Page 1", "Printing Form 8453 Page 1",
                                      "Printing Form 8453 Page 2"}));
  EXPECT_FALSE(bench.printer.open);
  EXPECT_EQ(bench.printer.jobs.size(), 1u);
  // The job is named after the return, for a printer that files jobs by name.
  EXPECT_EQ(bench.printer.jobNames, std::vector<std::string>{"12345678.9"});
}

// The opening code goes out before the type stops the job. An unknown type is an outcome of its
// own and not a fault, so a caller that looks at fault alone does not notice it.
TEST(PrintJobTest, UnknownReturnTypePrintsOnlyTheOpeningCode) {
  PrintBench bench({});
  PrintOutcome outcome = bench.Print(RetPage1('7', "[060]A<B") + RetPage2('7', "") + Summary());
  EXPECT_FALSE(outcome.fault);
  EXPECT_TRUE(outcome.unknownType);
  EXPECT_EQ(outcome.returnType, '7');
  EXPECT_EQ(bench.printer.printed, kOpening);
  EXPECT_FALSE(bench.printer.open);
}

// Schedule D ends with screen 117 and no break, leaving the sheet open for its page 02; when that
// page is not sent, screens 106 and 107 of Schedule A follow on the same sheet. Screens need not
// run in number order: Form 8582 prints 88 to 90 behind 98.
TEST(PrintJobTest, PagesOfOneFormContinueTheSheetAsThePlansSay) {
  struct Case {
    const char* what;
    std::string records;
    std::string expected;  // after the RET records
  } cases[] = {
      {"Schedule D without its page 02: the next form starts under screen 117",
       Page("SCH", "D     ", "01", "01", "[010]1") + Page("SCH", "A     ", "01", "01", "[010]1"),
       Printed(114) + Printed(115) + Printed(116) + kBreak + Printed(117) + Printed(106) + Printed(107) +
           kBreak},
      {"Form 8582 pages 01, 02 and 03",
       Page("FRM", "8582  ", "01", "01", "[010]1") + Page("FRM", "8582  ", "01", "02", "[010]1") +
           Page("FRM", "8582  ", "01", "03", "[010]1"),
       Printed(87) + Printed(91) + Printed(92) + kBreak + Printed(93) + Printed(94) + Printed(95) + kBreak +
           Printed(96) + Printed(97) + Printed(98) + kBreak + Printed(88) + Printed(89) + Printed(90) +
           kBreak},
      {"Form 8283 page 02 prints screen 86 as the library has it",
       Page("FRM", "8283  ", "01", "02", "[010]1"),
       Printed(83) + Printed(84) + Printed(85) + kBreak + Printed(86) + kBreak},
      {"Schedule C page 02 after page 01",
       Page("SCH", "C     ", "01", "01", "[010]1") + Page("SCH", "C     ", "01", "02", "[010]1"),
       Printed(110) + Printed(111) + Printed(112) + kBreak + Printed(113) + kBreak},
  };
  for (const Case& c : cases) {
    PrintBench bench({});
    // The second RET record holds no element: its screens print empty.
    PrintOutcome outcome = bench.Print(RetPage1('0', "[060]A<B") + RetPage2('0', "") + c.records + Summary());
    ASSERT_TRUE(outcome.ok()) << c.what;
    EXPECT_EQ(bench.BeforeForm8453(), BlankForm1040() + c.expected) << c.what;
  }
}

TEST(PrintJobTest, Form1040EZSecondPageFillsTheFirstScreenWithoutUsingItsElements) {
  // Fields 366 and 370 share "[1260]". Screen 20 reads the elements without using them up, so 300
  // appears on it at row 20 and again on screen 105 at row 5.
  PrintBench bench({
      {347, "[010]", 3, 31, 16},
      {348, "[020]", 3, 50, 14},
      {350, "[040]", 4, 70, 9},
      {361, "[750]", 13, 72, 7},
      {362, "[785]", 14, 78, 1},
      {366, "[1260]", 20, 72, 7},
      {370, "[1260]", 5, 10, 7},  // screen 105 takes the same element again
      {377, "[1400]", 17, 26, 9},
      {2992, "[010]", 3, 29, 8},
  });
  // Screen 20 needs both records: the name and 2000 come from the first, X and 300 from the
  // second, so it cannot be printed before the second is read. The W-2 uses "[010]" again, and
  // ACME goes to field 2992, not 347, because a record is matched with its own plan.
  const std::string xmit = RetPage1('2', "[040]123456789[060]JOHN<DOE[750]2000") +
                           RetPage2('2', "[785]X[1260]300[1400]111") +
                           Page("FRM", "W-2   ", "01", "01", "[010]ACME") + Summary();
  PrintOutcome outcome = bench.Print(xmit);
  ASSERT_TRUE(outcome.ok());
  // No break after screen 105: the W-2 prints on the same sheet.
  const std::string expected =
      kOpening + kBreak +
      Printed(20, {{3, 31, "JOHN"}, {3, 50, "DOE"}, {4, 70, "123456789"}, {13, 72, "2000"},
                   {14, 78, "X"}, {20, 72, "300"}}) +
      Printed(105, {{5, 10, "300"}, {17, 26, "111"}}) + Printed(102, {{3, 29, "ACME"}}) + kBreak;
  EXPECT_EQ(bench.BeforeForm8453(), expected);
  EXPECT_EQ(bench.progress.shown[0], "Printing 1040EZ Page 1");
  EXPECT_EQ(bench.progress.shown[1], "Printing 1040EZ Page 2");
  EXPECT_EQ(bench.progress.shown[2], "Printing W-2 #01 Page 1 ");
}

TEST(PrintJobTest, Form1040AEmptyElementKeepsTheNextAndAPlanlessRecordIsSkipped) {
  // Both fields stand at row 3, column 10, yet only 55 on screen 15 is expected: an empty element
  // must end at the next '[' and not take "[930]55" as its value.
  PrintBench bench({{244, "[920]", 3, 10}, {245, "[930]", 3, 10}});
  const std::string xmit = RetPage1('1', "[060]A<B") + RetPage2('1', "[920][930]55") +
                           Page("FRM", "8606  ", "01", "01", "[010]1") +
                           Page("FRM", "W-2P  ", "03", "01", "[010]1") + Summary();
  PrintOutcome outcome = bench.Print(xmit);
  ASSERT_TRUE(outcome.ok());
  EXPECT_EQ(outcome.skippedRecords, 1);
  const std::string expected = kOpening + kBreak + Printed(10) + Printed(12) + Printed(13) + kBreak +
                               Printed(14) + Printed(15, {{3, 10, "55"}}) + Printed(105) + kBreak +
                               Printed(104) + kBreak;
  EXPECT_EQ(bench.BeforeForm8453(), expected);
  ASSERT_EQ(bench.progress.notes.size(), 1u);
  EXPECT_EQ(bench.progress.notes[0], "Not printed: FRM 8606 page 01 (no plan for this return)");
  // The skipped record leaves a note but no progress line, so the W-2P comes directly after the
  // two RET pages, at index 2. Its #03 is the number the record carries.
  EXPECT_EQ(bench.progress.shown[2], "Printing W-2P #03 Page 1 ");
}

TEST(PrintJobTest, BrokenFilesStopTheJobBeforeAnythingOfTheBrokenRecord) {
  // Both RET records are whole, so a broken record put behind them begins at byte 125 in each case
  // and finds the screens of Form 1040 already printed.
  const std::string ret = RetPage1('0', "[060]A<B") + RetPage2('0', "");
  std::string longer = Page("SCH", "A     ", "01", "01", "[010]1");
  longer.replace(0, 4, "0099");
  std::string unclosed = Page("SCH", "A     ", "01", "01", "[010]1");
  // Only the last character changes, so the length still fits and the test reaches the check of
  // the closing #.
  unclosed.back() = 'x';
  struct Case {
    const char* what;
    std::string file;
    // Here 62 goes with a file that ends too soon, 63 with a record that is malformed or not the
    // one needed.
    int number;
    // What came before the broken record stays printed. With the second page missing that reaches
    // to screen 6; an empty file still gets the opening code.
    std::string printed;
    std::string detail;
  } cases[] = {
      {"no summary record", ret, 62, BlankForm1040(), "12345678.9XT ends before its summary record."},
      {"length past the end", ret + longer, 62, BlankForm1040(),
       "12345678.9XT: the record at byte 125 runs past the end of the file."},
      {"record without element", ret + Page("SCH", "A     ", "01", "01", "") + Summary(), 63,
       BlankForm1040(), "12345678.9XT: the record at byte 125 holds no element."},
      {"record without its closing #", ret + unclosed + Summary(), 63, BlankForm1040(),
       "12345678.9XT: the record at byte 125 does not end with \"#\"."},
      {"length not digits", ret + "ABCD****[SUM ]#", 63, BlankForm1040(),
       "12345678.9XT: the record at byte 125 has no length."},
      {"empty file", "", 62, kOpening, "12345678.9XT is empty."},
      {"no second page", RetPage1('0', "[060]A<B") + Summary(), 63,
       kOpening + kBreak + Printed(3) + Printed(4) + Printed(5) + kBreak + Printed(6),
       "12345678.9XT: the return's second page is missing."},
  };
  for (const Case& c : cases) {
    PrintBench bench({});
    PrintOutcome outcome = bench.Print(c.file);
    ASSERT_TRUE(outcome.fault) << c.what;
    EXPECT_EQ(outcome.fault->number, c.number) << c.what;
    EXPECT_EQ(outcome.fault->detail, c.detail) << c.what;
    EXPECT_EQ(bench.printer.printed, c.printed) << c.what;
    EXPECT_FALSE(bench.printer.open) << c.what;
  }
}

TEST(PrintJobTest, MissingFilesAndPrinterFaultsStopTheJob) {
  // A transmission file that is not there, or is no file at all (a FIFO
  // nobody writes into, which must not keep the job waiting).
  struct Case {
    const char* name;
    int number;
    std::string detail;
  };
  for (const Case& c : {Case{"NOSUCH.0XT", 53, "NOSUCH.0XT cannot be read: No such file or directory"},
                        Case{"FIFO.0XT", 75, "FIFO.0XT cannot be read: not a regular file"}}) {
    PrintBench bench({});
    ASSERT_EQ(::mkfifo((bench.folder.path() / "FIFO.0XT").c_str(), 0600), 0);
    // The job is run directly because bench.Print takes the contents of the file, while these
    // cases turn on its path.
    const PrintSources sources{bench.table, bench.screens, bench.returnFields, bench.folder.path() / c.name,
                               bench.folder.path() / "8453.dat"};
    PrintOutcome outcome = RunPrintJob(sources, bench.printer, bench.progress);
    ASSERT_TRUE(outcome.fault) << c.name;
    EXPECT_EQ(outcome.fault->number, c.number) << c.name;
    EXPECT_EQ(outcome.fault->detail, c.detail) << c.name;
    // Not even the opening code goes out, unlike with an empty file: a file that cannot be read
    // stops the job before the printer gets its first byte.
    EXPECT_EQ(bench.printer.printed, "") << c.name;
  }

  // The printer stops taking data in the middle of the second screen.
  PrintBench cut({});
  cut.printer.failWrite = PrinterError::kOutOfPaper;
  // The opening code and the break take 3 bytes each and screen 3 takes 1680, so the printer fails
  // 100 bytes into screen 4, after 1786 bytes in all.
  cut.printer.failAfterBytes = 3 + 3 + 1680 + 100;
  const PrintOutcome outcome = cut.Print(RetPage1('0', "[060]A<B") + RetPage2('0', "") + Summary());
  ASSERT_TRUE(outcome.fault);
  EXPECT_EQ(outcome.fault->number, 27);
  EXPECT_EQ(cut.printer.printed, BlankForm1040().substr(0, 3 + 3 + 1680 + 100));
  EXPECT_FALSE(cut.printer.open);
}

}  // namespace
}  // namespace vantrel::print
