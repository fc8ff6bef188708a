// A VANTREL.INI the program cannot use, met by each of its readers on the
// screen: the print job, the error report sent to the printer and the modem
// call each say what is wrong with the file and on which line, instead of a
// device message, and nothing is printed or dialled.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "checks/validate.h"
#include "core/program.h"
#include "modem/modem_call.h"
#include "platform/printer.h"
#include "print/print_return.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

struct BadFile {
  const char* name;
  std::string text;
  std::string problem;  // the first row: the file, the line and what is wrong
  std::string hint;     // the second row, or empty
};

const BadFile kBadFiles[] = {
    {"malformed line", "[printer]\nlpt1 = x.prn\nlpt1 x.prn\n",
     "VANTREL.INI line 3: expected \"key = value\", a [section] or a ; comment.", ""},
    {"unknown section", "; printer\n[prnter]\nlpt1 = x.prn\n", "VANTREL.INI line 2: unknown section [prnter].",
     "The sections are [printer], [ports] and [modem]."},
    {"unknown key", "[printer]\nlpt 1 = x.prn\n", "VANTREL.INI line 2: unknown key \"lpt 1\" in [printer].",
     "The only key of [printer] is lpt1."},
    {"NUL byte", std::string("[modem]\nhost_number = 555 0100\nhost_login1 = ab") + '\0' + "c\n",
     "VANTREL.INI line 3: the line holds a NUL byte.", "Save the file as plain text."},
};

std::string Padded(const std::string& s) { return s + std::string(80 - s.size(), ' '); }

std::string Whole(const BadFile& bad) { return bad.hint.empty() ? bad.problem : bad.problem + " " + bad.hint; }

// Where the printer's handlers show the message: on row 23 whole when it
// fits, else the problem there and the hint on row 25, under "Touch any key".
std::string Row23(const BadFile& bad) { return Whole(bad).size() <= 80 ? Whole(bad) : bad.problem; }
std::string Row25(const BadFile& bad) { return Whole(bad).size() <= 80 ? "" : bad.hint; }

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The program with the real printer of its folder and a return whose
// transmission file is chosen.
struct Bench {
  explicit Bench(const BadFile& bad) {
    t.folder.Write("VANTREL.INI", bad.text);
    fs::permissions(t.folder.path() / "VANTREL.INI", fs::perms::owner_read | fs::perms::owner_write);
    t.folder.Write("12345678.9RT", std::string(66975, ' '));
    t.folder.Write("12345678.9XT", "not looked at: the printer is opened first");
    FakePlatform& f = t.fake;
    program = std::make_unique<Program>(
        Platform{f.screen, f.display, f.keyboard, f.clock, f.speaker, f.shell, lpt1, f.serial}, t.folder.path());
  }
  void ExpectNothingPrinted() const {
    EXPECT_FALSE(fs::exists(t.folder.path() / "x.prn"));
    EXPECT_FALSE(fs::exists(t.folder.path() / "PRINTER.PRN"));
  }
  testing::TestProgram t;
  ConfiguredPrinter lpt1{t.folder.path()};
  std::unique_ptr<Program> program;
};

TEST(SettingsMessages, ThePrintJobTellsTheFileAndLine) {
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(bad.name);
    Bench b(bad);
    b.t.keys().Then([&] {
      EXPECT_EQ(b.t.Row(23), Padded(Row23(bad)));
      EXPECT_EQ(b.t.Row(24, 1, 41), "Touch any key to return to the main menu.");
      EXPECT_EQ(b.t.Row(25), Padded(Row25(bad)));
    });
    b.t.keys().Type(" ");
    PrintReturn(*b.program, "12345678.9XT");
    EXPECT_TRUE(b.t.keys().Done());
    b.ExpectNothingPrinted();
  }
}

TEST(SettingsMessages, TheErrorReportOnThePrinterTellsTheFileAndLine) {
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(bad.name);
    Bench b(bad);
    b.t.keys().Type("P").Then([&] {
      EXPECT_EQ(b.t.Row(23), Padded(Row23(bad)));
      EXPECT_EQ(b.t.Row(24, 1, 30), "The errors stay in 12345678.9E");
      EXPECT_EQ(b.t.Row(25), Padded(Row25(bad)));
    });
    b.t.keys().Type(" ");
    ErrorReport(*b.program, "12345678.9RT", {"Missing Refund/Overpaid Amount"});
    EXPECT_TRUE(b.t.keys().Done());
    b.ExpectNothingPrinted();
  }
}

TEST(SettingsMessages, TheCallTellsTheFileAndLineBeforeAnythingIsAsked) {
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(bad.name);
    Bench b(bad);
    const std::string whole = Whole(bad);
    b.t.keys().Then([&] {
      // One row when the message fits on row 24, else from row 23 on.
      const std::string shown =
          whole.size() <= 79 ? Trimmed(b.t.Row(24)) : Trimmed(b.t.Row(23)) + " " + Trimmed(b.t.Row(24));
      EXPECT_EQ(shown, whole);
      EXPECT_EQ(b.t.Row(25, 1, 25), "Touch Any Key to Continue");
    });
    b.t.keys().Type(" ");
    EXPECT_FALSE(TransmitReturn(*b.program, "12345678.9XT"));
    EXPECT_TRUE(b.t.keys().Done());
    EXPECT_EQ(b.t.fake.serial.opens, 0);
  }
}

}  // namespace
}  // namespace vantrel
