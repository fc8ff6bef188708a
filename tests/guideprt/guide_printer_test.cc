// guideprt on the test doubles: the bytes the printer receives for guides of
// every shape, the screen dialogue, a key that stops the printing, and the
// printer and file failures.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "guideprt/guide_page.h"
#include "guideprt/guide_printer.h"
#include "platform/fakes.h"

namespace vantrel::guide {
namespace {

using Pages = std::vector<std::vector<std::string>>;

// The header line of a page, column by column: the title in columns 33-52,
// a carriage return, "Page:" in columns 67-71 and the number in 72-76, a
// line feed and a line end.
std::string Header(const std::string& numberIn5Columns) {
  // The carriage return takes the column count back to the left margin, so the 66 blanks are
  // counted from column 1 and not from the end of the title. The number must come padded to five
  // characters, as Number5 makes it.
  return std::string(32, ' ') + "VANTREL USER'S GUIDE" + "\r" + std::string(66, ' ') + "Page:" +
         numberIn5Columns + "\n\r\n";
}

// Aligns the number to the right: 12 becomes three blanks and "12". It holds for pages of up to
// five digits; with a sixth the unsigned difference would wrap around.
std::string Number5(int page) {
  std::string n = std::to_string(page);
  return std::string(5 - n.size(), ' ') + n;
}

// The whole job for the given pages of body lines: character 18, then each
// page's header and lines (a form feed before every page but the first), and
// the closing form feed.
std::string Job(const Pages& pages) {
  std::string job = "\x12";
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) job += "\x0c";
    job += Header(Number5(static_cast<int>(p) + 1));
    for (const std::string& line : pages[p]) job += "          " + line + "\r\n";
  }
  return job + "\x0c";
}

// Both ends are included, so Numbered(1, 56) has 56 lines.
std::vector<std::string> Numbered(int from, int to) {
  std::vector<std::string> lines;
  for (int i = from; i <= to; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

std::string GuideOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// The pages that `lines` fill, 55 a page.
Pages Paged(const std::vector<std::string>& lines) {
  Pages pages;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i % 55 == 0) pages.emplace_back();
    pages.back().push_back(lines[i]);
  }
  return pages;
}

// The devices of one run. io is built from the five members above it and must stay below them, as
// members are initialized in the order they are declared. The keyboard's script has to be complete
// before Run, which plays it to the end.
struct Rig {
  Screen screen;
  CountingDisplay display;
  ScriptedKeyboard keyboard;
  CountingSpeaker speaker;
  FakePrinter printer;
  GuideDevices io{screen, display, keyboard, speaker, printer};

  GuideOutcome Run(std::istream* guide) { return RunGuidePrinter(io, guide); }
  // Starts printing at the prompt; no key comes while the guide prints.
  GuideOutcome Print(const std::string& guideText) {
    // The program looks for a key once after each line, so this allows far more lines than the
    // longest guide here (5501) and no key cuts the printing short.
    keyboard.Enter().Idle(1'000'000);
    std::istringstream in(guideText);
    return Run(&in);
  }
  std::string Row(int row) const { return screen.RowText(row); }
  // Rows and columns count from 1 here, but substr on the text of Row counts from 0: the title
  // found at substr(20, ...) has its colour at column 21.
  int Fg(int row, int col) const { return screen.At(row, col).fg; }
};

TEST(GuideHeader, TitleAndPageNumberShareTheFirstLine) {
  // Written out in full rather than built by Header, so that the helper the other tests rely on is
  // not the only measure of the line.
  EXPECT_EQ(HeaderLine(1),
            "                                VANTREL USER'S GUIDE\r"
            "                                                                  Page:    1\n\r\n");
  struct Case {
    int page;
    std::string columns72to76;
  };
  for (const Case& c : std::vector<Case>{{9, "    9"}, {10, "   10"}, {99, "   99"}, {100, "  100"},
                                         {12345, "12345"}}) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(HeaderLine(c.page), Header(c.columns72to76));
  }
}

struct JobCase {
  const char* name;
  std::string guide;
  Pages pages;
};

TEST(GuidePrinter, PrintsTheGuideAsPagesOfAtMost55Lines) {
  const std::vector<std::string> lines56 = Numbered(1, 56);
  const std::vector<std::string> lines55(lines56.begin(), lines56.end() - 1);
  const std::vector<std::string> lines5501 = Numbered(1, 5501);
  // The letters change exactly at the limit: 100 + 140 = 240, so a single "c" on paper would show
  // a cut that came too late. The line "next" after it shows that the remaining 60 characters are
  // dropped and not printed as a line of their own.
  const std::string line300 = std::string(100, 'a') + std::string(140, 'b') + std::string(60, 'c');
  // The guide with NUL bytes is built with an explicit length, since a string made from the
  // literal alone would end at the first NUL. Its seven bytes end with the second CR, which ends
  // the line by itself. The 5501 lines fill 100 pages and put one line on page 101, so the number
  // grows to three digits.
  const std::vector<JobCase> cases = {
      {"an empty guide: a header, one line of 10 blanks, a form feed", "", {{""}}},
      {"one line", "Hello\r\n", {{"Hello"}}},
      {"a last line without its line end", "A\r\nB", {{"A", "B"}}},
      {"an empty line in the middle", "A\r\n\r\nB\r\n", {{"A", "", "B"}}},
      {"lines ended by LF alone and by CR alone", "A\nB\rC\r\n", {{"A", "B", "C"}}},
      {"55 lines fill one page", GuideOf(lines55), {lines55}},
      {"the 56th line starts page 2", GuideOf(lines56), {lines55, {"line 56"}}},
      {"a 300-character line prints its first 240", line300 + "\r\nnext\r\n",
       {{line300.substr(0, 240), "next"}}},
      {"NUL bytes are characters of the line", std::string("A\0B\r\n\0\r\n", 7),
       {{std::string("A\0B", 3), std::string(1, '\0')}}},
      {"page numbers past 9 and past 99", GuideOf(lines5501), Paged(lines5501)},
  };
  for (const JobCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each guide, as the printer keeps what it has received and the keyboard what is
    // left of its script.
    Rig rig;
    const GuideOutcome out = rig.Print(c.guide);
    EXPECT_EQ(out.exitCode, 0) << out.report;
    EXPECT_EQ(rig.printer.jobs.size(), 1u);
    EXPECT_EQ(rig.printer.jobNames, std::vector<std::string>{"guide"});
    EXPECT_FALSE(rig.printer.open);
    EXPECT_EQ(rig.printer.printed, Job(c.pages));
  }
}

TEST(GuidePrinter, TheDialogueFromTitleToPrintingAndBack) {
  Rig rig;
  std::istringstream guide(GuideOf(Numbered(1, 60)));
  rig.keyboard
      .Then([&] {
        // The prompt.
        EXPECT_EQ(rig.Row(1).substr(20, 34), "Vantrel User's Guide Print Utility");
        EXPECT_EQ(rig.Fg(1, 21), 15);
        EXPECT_EQ(rig.Row(3).substr(14, kOwnerNotice.size()), kOwnerNotice);
        EXPECT_EQ(rig.Fg(3, 15), 13);
        EXPECT_EQ(rig.Row(24).substr(0, 27), "Be sure printer is ready.  ");
        EXPECT_EQ(rig.Row(25).substr(0, 58), "Press <ESCAPE> to quit or any other key to start printing.");
        EXPECT_EQ(rig.Fg(24, 1), 14);
        EXPECT_EQ(rig.Fg(25, 1), 14);
        EXPECT_EQ(rig.speaker.beeps, 1);
        // The printer must still be closed while the prompt waits, so that quitting there leaves
        // no job behind.
        EXPECT_EQ(rig.printer.opens, 0);
      })
      .Enter()
      .Then([&] {
        // Printing page 1.
        EXPECT_EQ(rig.Row(9).substr(20, 40), "Vantrel User's Guide being printed . . .");
        EXPECT_EQ(rig.Row(11).substr(30, 18), "Please be patient.");
        EXPECT_EQ(rig.Row(14).substr(29, 17), "Printing page # 1");
        EXPECT_EQ(rig.Fg(14, 30), 3);
        // "Printing page # " takes columns 30 to 45, so the number begins at column 46 and has a
        // colour of its own.
        EXPECT_EQ(rig.Fg(14, 46), 15);
        EXPECT_EQ(rig.Row(24), std::string(80, ' '));
        EXPECT_EQ(rig.Row(25).substr(0, 32), "To stop printing, press any key.");
        EXPECT_EQ(rig.Fg(25, 1), 14);
      })
      .Idle(55)
      .Then([&] { EXPECT_EQ(rig.Row(14).substr(29, 17), "Printing page # 2"); })
      .Idle(100);
  const GuideOutcome out = rig.Run(&guide);
  EXPECT_EQ(out.exitCode, 0);
  // The screen is cleared at the end.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(rig.Row(row), std::string(80, ' ')) << row;
}

TEST(GuidePrinter, EscapeAtThePromptSendsNothing) {
  Rig rig;
  std::istringstream guide("A\r\n");
  rig.keyboard.Escape();
  const GuideOutcome out = rig.Run(&guide);
  EXPECT_EQ(out.exitCode, 0);
  EXPECT_EQ(rig.printer.opens, 0);
  EXPECT_EQ(rig.printer.printed, "");
  // The script is used up: the program took the Escape instead of ending without asking.
  EXPECT_TRUE(rig.keyboard.Done());
}

TEST(GuidePrinter, AnyOtherKeyStartsPrinting) {
  // The F1 key is an extended key without a character, so it shows that the start does not depend
  // on a typed letter.
  for (Key start : {Key::Char(' '), Key::Char('q'), Key::Extended(scan::kF1)}) {
    Rig rig;
    std::istringstream guide("A\r\n");
    rig.keyboard.Press(start).Idle(10);
    EXPECT_EQ(rig.Run(&guide).exitCode, 0);
    EXPECT_EQ(rig.printer.printed, Job({{"A"}}));
  }
}

TEST(GuidePrinter, AKeyStopsThePrintingAfterTheCurrentLine) {
  struct Case {
    int idleLines;  // lines printed before the key comes
    Pages pages;
  };
  const std::vector<std::string> lines = Numbered(1, 100);
  const std::vector<Case> cases = {
      {0, {{"line 1"}}},
      {2, {{"line 1", "line 2", "line 3"}}},
      {55, {Numbered(1, 55), {"line 56"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idleLines);
    Rig rig;
    std::istringstream guide(GuideOf(lines));
    rig.keyboard.Enter();
    if (c.idleLines > 0) rig.keyboard.Idle(c.idleLines);
    rig.keyboard.Type("x");
    EXPECT_EQ(rig.Run(&guide).exitCode, 0);
    EXPECT_EQ(rig.printer.printed, Job(c.pages));  // the closing form feed is still sent
    EXPECT_TRUE(rig.keyboard.Done());
  }
}

TEST(GuidePrinter, AMissingGuideBeepsTwiceAndPrintsNothing) {
  Rig rig;
  // Runs when the program waits for the key that ends it, with the message still on the screen.
  rig.keyboard.Then([&] {
    EXPECT_EQ(rig.Row(11).substr(24, 28), "VNTGUIDE.DOC NOT found . . .");
    EXPECT_EQ(rig.Fg(11, 25), 3);
    EXPECT_EQ(rig.Row(25).substr(0, 31), "Press any key to return to DOS.");
    EXPECT_EQ(rig.Fg(25, 1), 14);
    EXPECT_EQ(rig.Row(24), std::string(80, ' '));
    EXPECT_EQ(rig.speaker.beeps, 2);
  });
  rig.keyboard.Type("x");
  // A null stream stands for a guide that was not found. The program still ends with exit code 0,
  // unlike after a printer or read failure.
  const GuideOutcome out = rig.Run(nullptr);
  EXPECT_EQ(out.exitCode, 0);
  EXPECT_EQ(rig.printer.opens, 0);
  EXPECT_TRUE(rig.keyboard.Done());
}

// A guide whose reading fails once `good` bytes have been read, as a file on
// a failing disk does.
class FailingGuide : public std::streambuf {
 public:
  FailingGuide(std::string good) : good_(std::move(good)) {
    // The pointers must go to good_, as the parameter has been moved from. They stay valid only
    // while the object stays where it is, because a short string may keep its characters inside
    // itself.
    setg(good_.data(), good_.data(), good_.data() + good_.size());
  }

 protected:
  // Called once the good bytes are used up. The exception makes the reading calls of std::istream
  // set badbit, which sets a read error apart from the plain end of the file.
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string good_;
};

// failAfterBytes is the number of bytes the printer takes before failWrite strikes, so the
// expected print is the job cut at that length.
struct FailureCase {
  const char* name;
  PrinterError failOpen = PrinterError::kNone;
  PrinterError failWrite = PrinterError::kNone;
  std::size_t failAfterBytes = 0;
  PrinterError failClose = PrinterError::kNone;
  std::string printed;  // what reached the printer
  std::string report;   // part of the report
};

TEST(GuidePrinter, PrinterFailuresEndTheProgramWithAReport) {
  const std::vector<std::string> lines = Numbered(1, 60);
  const std::string full = Job(Paged(lines));
  // The first form feed in the job is the one between the pages. Letting page2 + 1 bytes through
  // makes the header of page 2 the first thing to fail, and the report must already name page 2. A
  // limit of full.size() - 1 holds back just the closing form feed.
  const std::size_t page2 = full.find('\x0c');  // where the form feed before page 2 stands
  const std::vector<FailureCase> cases = {
      {"the printer cannot be opened", PrinterError::kUnavailable, {}, 0, {}, "",
       "nothing was printed: the printer is unavailable on this computer (error 68"},
      // The settings file's message (its reason here) is the whole report.
      {"the settings file cannot be used", PrinterError::kSettings, {}, 0, {}, "",
       "nothing was printed: PRINTER.PRN: why"},
      {"the first character cannot be sent", {}, PrinterError::kDeviceTimeout, 0, {}, "",
       "nothing was printed: the printer is not attached or is off line (error 24"},
      {"out of paper in the first header", {}, PrinterError::kOutOfPaper, 10, {}, full.substr(0, 10),
       "printing stopped on page 1: the printer is out of paper (error 27"},
      {"a write fails at page 2", {}, PrinterError::kIoError, page2 + 1, {}, full.substr(0, page2 + 1),
       "printing stopped on page 2: the printer has malfunctioned (error 57"},
      {"the closing form feed fails", {}, PrinterError::kDiskMedia, full.size() - 1, {},
       full.substr(0, full.size() - 1), "printing stopped on page 2: a disk media error has occurred (error 72"},
      {"the print command fails at the end", {}, {}, 0, PrinterError::kIoError, full,
       "the printer failed at the end of the job: the printer has malfunctioned (error 57"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.printer.failOpen = c.failOpen;
    rig.printer.failWrite = c.failWrite;
    rig.printer.failAfterBytes = c.failAfterBytes;
    rig.printer.failClose = c.failClose;
    rig.printer.failReason = "PRINTER.PRN: why";
    const GuideOutcome out = rig.Print(GuideOf(lines));
    EXPECT_EQ(out.exitCode, 1);
    EXPECT_NE(out.report.find("guideprt: " + c.report), std::string::npos) << out.report;
    EXPECT_NE(out.report.find("PRINTER.PRN: why"), std::string::npos) << out.report;
    EXPECT_EQ(out.report.find("error 1000"), std::string::npos) << out.report;
    EXPECT_EQ(rig.printer.printed, c.printed);
    // The job must be closed after a failure as well, wherever it struck.
    EXPECT_FALSE(rig.printer.open);
  }
}

TEST(GuidePrinter, AReadErrorStopsThePrintingWithAReport) {
  // The third line breaks off after "lin". Those characters must not be printed, since the rest of
  // the line never came.
  FailingGuide failing("line 1\r\nline 2\r\nlin");
  std::istream guide(&failing);
  Rig rig;
  rig.keyboard.Enter().Idle(100);
  const GuideOutcome out = rig.Run(&guide);
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_EQ(out.report, "guideprt: vntguide.doc could not be read on page 1; the printout is incomplete");
  const std::string job = Job({{"line 1", "line 2"}});
  // Cutting the last byte takes away the closing form feed, which a read error leaves out although
  // a stop by key still sends it.
  EXPECT_EQ(rig.printer.printed, job.substr(0, job.size() - 1));  // no closing form feed
  EXPECT_FALSE(rig.printer.open);
}

}  // namespace
}  // namespace vantrel::guide
