// The print action inside the program: a return printed on the real data set
// with its progress on row 23, and the printing error handler: each error
// number's message, the key wait, the rows blanked again, the printer closed.
#include "print/print_return.h"

#include <gtest/gtest.h>

#include "core/program.h"
#include "platform/printer.h"
#include "tests/print/print_support.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

using testing::TestProgram;

constexpr const char* kXmitName = "12345678.9XT";

// A Form 1040 return of the real data set: the name, the SSN and one
// schedule, and a blank return file beside it.
void WriteReturn(TestProgram& t) {
  t.UseRealData();
  std::filesystem::copy_file(testing::RealDataDir() / "8453.dat", t.folder.path() / "8453.dat");
  t.folder.Write("12345678.9RT", std::string(66975, ' '));
  t.folder.Write(kXmitName, print::testing::RetPage1('0', "[040]123456789[060]JOHN<DOE") +
                                print::testing::RetPage2('0', "[1130]5000") +
                                print::testing::Page("SCH", "A     ", "01", "01", "[010]100") +
                                print::testing::Summary());
}

TEST(PrintReturnTest, PrintsTheChosenReturnAndShowsItsProgress) {
  TestProgram t;
  WriteReturn(t);
  PrintReturn(t.p(), kXmitName);
  const FakePrinter& printer = t.fake.printer;
  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_FALSE(printer.open);
  // The Form 1040 plan breaks four times, Schedule A once, Form 8453 twice.
  EXPECT_EQ(std::count(printer.printed.begin(), printer.printed.end(), '\x0C'), 7);
  EXPECT_NE(printer.printed.find("JOHN"), std::string::npos);
  EXPECT_EQ(t.Row(23), "Printing Form 8453 Page 2" + std::string(55, ' '));
  EXPECT_EQ(t.fake.speaker.beeps, 0);
}

struct HandlerCase {
  PrinterError error;
  int row;
  std::string message;
};

TEST(PrintReturnTest, EachPrinterErrorShowsItsMessageAndWaitsForAKey) {
  const HandlerCase cases[] = {
      {PrinterError::kUnavailable, 23, "LPT1: is unavailable on this computer."},
      {PrinterError::kDeviceTimeout, 23, "Printer is not attached to LPT1 or is off line. Error #24"},
      {PrinterError::kDeviceFault, 23, "Printer is not attached to LPT1 or is off line. Error #25"},
      {PrinterError::kOutOfPaper, 23, "Printer is out of paper. Error #27"},
      {PrinterError::kIoError, 23, "Printer has malfunctioned. Error #57"},
      {PrinterError::kTooManyFiles, 23, "Increase the FILES=xx statement in CONFIG.SYS. Error #67"},
      {PrinterError::kDiskMedia, 23, "A Disk Media Error has occured. Error #72"},
  };
  for (const HandlerCase& c : cases) {
    TestProgram t;
    WriteReturn(t);
    // The printer takes the opening code and the first break, then fails.
    t.fake.printer.failWrite = c.error;
    t.fake.printer.failAfterBytes = 6;
    // The printer's path and the system's reason stand under the message.
    const std::string reason = "/dev/usb/lp0: reason " + std::to_string(ErrorNumber(c.error));
    t.fake.printer.failReason = reason;
    bool waited = false;
    // A key typed while the job ran is dropped; the one after the message
    // dismisses it.
    t.keys().Ahead("\r");
    t.keys().Then([&] {
      waited = true;
      EXPECT_EQ(t.Row(c.row).substr(0, c.message.size()), c.message);
      EXPECT_EQ(t.screen().At(c.row, 1).fg, 12);
      EXPECT_EQ(t.Row(24, 1, 41), "Touch any key to return to the main menu.");
      EXPECT_EQ(t.Row(25), reason + std::string(80 - reason.size(), ' '));
      EXPECT_EQ(t.fake.speaker.beeps, 1);
    });
    t.keys().Type("x");
    PrintReturn(t.p(), kXmitName);
    EXPECT_EQ(t.keys().discarded, 1) << c.message;
    EXPECT_TRUE(waited) << c.message;
    EXPECT_TRUE(t.keys().Done()) << c.message;
    EXPECT_EQ(t.Row(23), std::string(80, ' ')) << c.message;
    EXPECT_EQ(t.Row(24), std::string(80, ' ')) << c.message;
    EXPECT_EQ(t.Row(25), std::string(80, ' ')) << c.message;
    EXPECT_EQ(t.fake.printer.printed, "\x12\r\n\x0C\r\n") << c.message;
    EXPECT_FALSE(t.fake.printer.open) << c.message;
  }
}

TEST(PrintReturnTest, AKeyPressedAsThePrinterErrorShowsDismissesIt) {
  TestProgram t;
  WriteReturn(t);
  t.fake.printer.failWrite = PrinterError::kOutOfPaper;
  t.fake.printer.failAfterBytes = 6;
  t.keys().Ahead("\r");  // typed while the job ran
  bool shown = false;
  t.fake.display.onPresent = [&] {
    // The user sees the message and presses a key at once.
    if (!shown && t.Row(24, 1, 41) == "Touch any key to return to the main menu.") {
      shown = true;
      t.keys().Ahead("x");
    }
  };
  PrintReturn(t.p(), kXmitName);
  EXPECT_TRUE(shown);
  EXPECT_EQ(t.keys().discarded, 1);
  EXPECT_TRUE(t.keys().Done());
  EXPECT_EQ(t.Row(24), std::string(80, ' '));
}

TEST(PrintReturnTest, FaultsWithoutAMessageOfTheirOwnShowTheUnexpectedOneAndWhatWentWrong) {
  struct Case {
    std::string removed;  // the file taken away, or "" for a return file cut short
    std::string message;
    std::string detail;
  } cases[] = {
      {kXmitName, "An unexpected Near   F A T A L   Error has occured. Error #53",
       "12345678.9XT cannot be read: No such file or directory"},
      {"12345678.9RT", "An unexpected Near   F A T A L   Error has occured. Error #53",
       "Cannot open the return file 12345678.9RT: No such file or directory."},
      {"", "An unexpected Near   F A T A L   Error has occured. Error #75",
       "Cannot open the return file 12345678.9RT: damaged: 100 bytes, not 66975."},
  };
  for (const Case& c : cases) {
    TestProgram t;
    WriteReturn(t);
    if (c.removed.empty()) {
      t.folder.Write("12345678.9RT", std::string(100, ' '));
    } else {
      std::filesystem::remove(t.folder.path() / c.removed);
    }
    t.keys().Then([&] {
      EXPECT_EQ(t.Row(12), c.message + std::string(80 - c.message.size(), ' '));
      EXPECT_EQ(t.Row(13), c.detail + std::string(80 - c.detail.size(), ' '));
    });
    t.keys().Type(" ");
    PrintReturn(t.p(), kXmitName);
    EXPECT_TRUE(t.keys().Done()) << c.detail;
    EXPECT_EQ(t.fake.printer.printed, "") << c.detail;
  }
}

TEST(PrintReturnTest, MessagesByNumber) {
  EXPECT_EQ(print::PrintErrorMessage(68).text, "LPT1: is unavailable on this computer.");
  EXPECT_EQ(print::PrintErrorMessage(62).row, 12);
  EXPECT_EQ(print::PrintErrorMessage(62).text,
            "An unexpected Near   F A T A L   Error has occured. Error #62");
}

TEST(PrintReturnTest, APrintCommandThatFailsIsAMalfunction) {
  TestProgram t;
  WriteReturn(t);
  t.folder.Write("VANTREL.INI", "[printer]\nlpt1 = |/bin/false\n");
  ConfiguredPrinter lpt1(t.folder.path());
  FakePlatform& f = t.fake;
  Program p(Platform{f.screen, f.display, f.keyboard, f.clock, f.speaker, f.shell, lpt1, f.serial},
            t.folder.path());
  p.fieldParams.Open(t.folder.path() / "FORM.DAT");
  p.screens.Open(t.folder.path() / "SCREENS.DAT", 1);
  t.keys().Then([&] { EXPECT_EQ(t.Row(23, 1, 36), "Printer has malfunctioned. Error #57"); });
  t.keys().Type(" ");
  PrintReturn(p, kXmitName);
  EXPECT_TRUE(t.keys().Done());
}

}  // namespace
}  // namespace vantrel
