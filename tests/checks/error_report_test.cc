// The error file and the report of a failing run: on the screen inside rows
// 3 to 20, on the printer, with a failing printer, and left with Escape.
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checks/error_file.h"
#include "checks/validate.h"
#include "core/return_file.h"
#include "platform/fakes_files.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

using testing::TempFolder;
using testing::TestProgram;

TEST(ErrorFile, ReplacesAnOlderFileWholeWithCrLfLines) {
  TempFolder dir;
  const auto path = dir.path() / "12345678.9ER";
  std::string reason;
  ASSERT_TRUE(WriteErrorFile(path, {"first", "second message", "third"}, &reason)) << reason;
  // The second list is shorter than the first on purpose: appending, or writing over the old bytes
  // without cutting the file, would leave the third line behind. The blank at the end of the name
  // message has to reach the file too.
  ASSERT_TRUE(WriteErrorFile(path, {"Missing First or Last Name. ", "Missing City."}, &reason)) << reason;
  EXPECT_EQ(dir.Read("12345678.9ER"), "Missing First or Last Name. \r\nMissing City.\r\n");
  // Nothing is left under the temporary name.
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
  // Only the two letters at the end change, RT to ER; the digit after the dot stays, so each
  // return file has its own error file.
  EXPECT_EQ(ErrorFileName("12345678.9RT"), "12345678.9ER");
}

// Covers two points of failure: a folder that does not exist, where no file can be created, and a
// write that fails after the file calls before it have succeeded.
TEST(ErrorFile, AFailureGivesTheReasonAndKeepsTheOldFile) {
  TempFolder dir;
  std::string reason;
  EXPECT_FALSE(WriteErrorFile(dir.path() / "no such folder" / "x.9ER", {"new"}, &reason));
  EXPECT_FALSE(reason.empty());

  const auto path = dir.path() / "12345678.9ER";
  dir.Write("12345678.9ER", "old\r\n");
  // A disk that takes no more bytes, whoever runs the test.
  PowerCutFiles full;
  // The hook is asked by call name and returns an errno value, with 0 letting the call go through.
  // Failing only "write" leaves creation and removal working, so the cleanup can be checked below.
  full.fault = [](std::string_view call, const std::filesystem::path&) {
    return call == "write" ? ENOSPC : 0;
  };
  reason.clear();
  const bool written = WriteErrorFile(path, {"new"}, &reason, full);
  EXPECT_FALSE(written);
  EXPECT_EQ(reason, "No space left on device");
  // The old content survives only if the new text is completed elsewhere before it takes the old
  // file's place.
  EXPECT_EQ(dir.Read("12345678.9ER"), "old\r\n");
  // The temporary file went with the failure.
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(ErrorFile, ALinkPlantedWhereOlderVersionsWroteFirstIsNotFollowed) {
  TempFolder dir;
  dir.Write("victim", "someone else's file");
  // Opening this fixed name for writing would go through the link and overwrite the victim. The
  // victim's text must stay as it was and the real error file must still be written, since
  // refusing to write at all would also leave the victim alone.
  std::filesystem::create_symlink(dir.path() / "victim", dir.path() / "12345678.9ER.new");
  std::string reason;
  ASSERT_TRUE(WriteErrorFile(dir.path() / "12345678.9ER", {"Missing City."}, &reason)) << reason;
  EXPECT_EQ(dir.Read("victim"), "someone else's file");
  EXPECT_EQ(dir.Read("12345678.9ER"), "Missing City.\r\n");
}

// Every test starts with twenty messages both in memory and in an error file on disk. Whether that
// file is still there after ErrorReport tells a finished report from an abandoned or failed one.
class ErrorReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.UseRealData();
    // Twenty is two more than rows 3 to 20 can hold, so the screen report has to scroll.
    for (int i = 1; i <= 20; ++i) errors.push_back("Message number " + std::to_string(i) + ".");
    std::string reason;
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its error
    // file.
    ASSERT_TRUE(WriteErrorFile(ErrorPath(), errors, &reason));
  }
  std::filesystem::path ErrorPath() { return t.folder.path() / "12345678.9ER"; }
  bool ErrorFileKept() { return std::filesystem::exists(ErrorPath()); }
  std::string Printed() { return t.fake.printer.printed; }
  // A row's text without its trailing blanks.
  std::string Line(int row) { return StripTrailing(t.Row(row)); }

  TestProgram t;
  std::vector<std::string> errors;
};

TEST_F(ErrorReportTest, OffersScreenOrPrinter) {
  // The keys and checks are queued before ErrorReport is called, because the call does not return
  // until the report is left. The checks in Then look at the screen while the prompt is still up.
  t.keys().Then([&] {
    EXPECT_EQ(t.Row(20, 20, 68), "Print Errors Encountered to (S)creen or (P)rinter");
    // The prompt starts in column 20, which puts the S in column 49 and the P in column 61. Only
    // the key letters are in colour 12; the bracket in column 50 keeps colour 7.
    EXPECT_EQ(t.screen().At(20, 49).fg, 12);
    EXPECT_EQ(t.screen().At(20, 61).fg, 12);
    EXPECT_EQ(t.screen().At(20, 50).fg, 7);
  }).Escape();
  ErrorReport(t.p(), "12345678.9RT", errors);
}

TEST_F(ErrorReportTest, ScreenReportScrollsInsideRowsThreeToTwenty) {
  // Marks the rows just outside the window, so scrolling one row too many in either direction
  // would show.
  t.p().screen().PrintAt(2, 1, "ROW TWO STAYS");
  t.p().screen().PrintAt(21, 1, "ROW TWENTY-ONE STAYS");
  // The q is no choice and must be passed over without ending the prompt; the s after it shows
  // that small letters count.
  t.keys().Type("q").Type("s").Then([&] {
    // Twenty messages in eighteen rows: the first two scrolled away.
    EXPECT_EQ(Line(3), "Message number 3.");
    EXPECT_EQ(Line(20), "Message number 20.");
    EXPECT_EQ(Line(2), "ROW TWO STAYS");
    EXPECT_EQ(Line(21), "ROW TWENTY-ONE STAYS");
    EXPECT_EQ(t.Row(23, 1, 40), "Touch any Key to Continue               ");
    EXPECT_TRUE(ErrorFileKept());
  }).Type("x");
  ErrorReport(t.p(), "12345678.9RT", errors);
  // The file was still there while the report waited for a key, so it is deleted only once the
  // reader has gone on.
  EXPECT_FALSE(ErrorFileKept());
  EXPECT_EQ(t.Row(23, 1, 40), std::string(40, ' '));  // the prompt gone again
  EXPECT_EQ(Printed(), "");
}

TEST_F(ErrorReportTest, EighteenMessagesFillTheWindowWithoutScrolling) {
  // Only the list in memory shrinks; the file on disk keeps its twenty messages. The rows checked
  // below therefore show that the report takes its text from the argument and not from the file.
  errors.resize(18);
  // This text is exactly 80 characters, so it ends in the last column of the last row. If the
  // cursor wrapped there, the window would scroll and message 1 would leave row 3.
  errors.back() = "Withholding on all W-2's totaled doesn't equal Withholding on the 1040 (Line 56)";
  t.keys().Type("S").Then([&] {
    EXPECT_EQ(Line(3), "Message number 1.");
    EXPECT_EQ(Line(19), "Message number 17.");
    EXPECT_EQ(t.Row(20), errors.back());  // 80 characters: the whole row
  }).Type("x");
  ErrorReport(t.p(), "12345678.9RT", errors);
}

TEST_F(ErrorReportTest, PrinterReportPrintsEveryMessageAndDeletesTheFile) {
  t.keys().Type("p");
  ErrorReport(t.p(), "12345678.9RT", errors);
  // The whole report is one job: heading, a rule of 79 signs, one line for each message, and a
  // form feed to push out the page.
  std::string expected = "Errors Encountered for Tax Return File: 12345678.9RT\r\n" + std::string(79, '=') + "\r\n";
  for (const std::string& m : errors) expected += m + "\r\n";
  expected += "\f";
  ASSERT_EQ(t.fake.printer.jobs.size(), 1u);
  EXPECT_EQ(t.fake.printer.jobs[0], expected);
  EXPECT_EQ(t.fake.printer.jobNames, std::vector<std::string>{"errors-12345678.9"});
  EXPECT_FALSE(t.fake.printer.open);
  EXPECT_FALSE(ErrorFileKept());
}

TEST_F(ErrorReportTest, AFailingPrinterIsReportedAndKeepsTheFile) {
  const struct {
    PrinterError open, write, close;
    const char* message;
  } cases[] = {
      {PrinterError::kDeviceTimeout, PrinterError::kNone, PrinterError::kNone,
       "Printer is not attached to LPT1 or is off line. Error #24"},
      {PrinterError::kNone, PrinterError::kOutOfPaper, PrinterError::kNone, "Printer is out of paper. Error #27"},
      {PrinterError::kNone, PrinterError::kNone, PrinterError::kIoError, "Printer has malfunctioned. Error #57"},
      {PrinterError::kUnavailable, PrinterError::kNone, PrinterError::kNone, "LPT1: is unavailable on this computer."},
  };
  for (const auto& c : cases) {
    // A new program for each case, so the beep count and the printer's failure settings start
    // afresh.
    TestProgram run;
    run.UseRealData();
    std::string reason;
    ASSERT_TRUE(WriteErrorFile(run.folder.path() / "12345678.9ER", errors, &reason));
    run.fake.printer.failOpen = c.open;
    run.fake.printer.failWrite = c.write;
    // The heading line takes 54 bytes with its line end and the rule 81 more, so 100 bytes end
    // inside the rule: the paper runs out in the middle of the job, not at its start.
    run.fake.printer.failAfterBytes = 100;
    run.fake.printer.failClose = c.close;
    run.keys().Type("P").Then([&] {
      EXPECT_EQ(run.Row(23, 1, static_cast<int>(std::string(c.message).size())), c.message);
      EXPECT_NE(run.Row(24).find("12345678.9ER"), std::string::npos);
      EXPECT_EQ(run.screen().At(23, 1).fg, 12);
    }).Type("x");
    ErrorReport(run.p(), "12345678.9RT", errors);
    // Even when only the close fails, after all the text was sent, the file must stay so the
    // messages are not lost.
    EXPECT_TRUE(std::filesystem::exists(run.folder.path() / "12345678.9ER")) << c.message;
    EXPECT_EQ(run.fake.speaker.beeps, 1) << c.message;
    EXPECT_FALSE(run.fake.printer.open) << c.message;
  }
}

TEST_F(ErrorReportTest, EscapeKeepsTheErrorFile) {
  // The x is not a choice and Escape leaves the prompt, so nothing is printed and the file stays.
  t.keys().Type("x").Escape();
  ErrorReport(t.p(), "12345678.9RT", errors);
  EXPECT_TRUE(ErrorFileKept());
  EXPECT_EQ(Printed(), "");
}

}  // namespace
}  // namespace vantrel
