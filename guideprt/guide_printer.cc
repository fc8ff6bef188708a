// guideprt's run: the title screen, the prompt, and the guide printed page
// by page with a header on each, until its end or until a key is pressed.
// See guide_printer.h.
#include "guideprt/guide_printer.h"

#include <array>
#include <chrono>
#include <string>

#include "guideprt/guide_file.h"
#include "guideprt/guide_page.h"

namespace vantrel::guide {
namespace {

// Foreground colours of the dialogue; the background stays black.
constexpr int kWhite = 15, kMagenta = 13, kCyan = 3, kYellow = 14, kGrey = 7, kBlack = 0;

struct PrinterFault {
  PrinterError error;
  const char* words;
};

// What each printer error means to the user, for the report of a job that
// stopped.
constexpr std::array<PrinterFault, 7> kPrinterFaults{{
    {PrinterError::kDeviceTimeout, "the printer is not attached or is off line"},
    {PrinterError::kDeviceFault, "the printer is not attached or is off line"},
    {PrinterError::kOutOfPaper, "the printer is out of paper"},
    {PrinterError::kIoError, "the printer has malfunctioned"},
    {PrinterError::kTooManyFiles, "too many files are open"},
    {PrinterError::kUnavailable, "the printer is unavailable on this computer"},
    {PrinterError::kDiskMedia, "a disk media error has occurred"},
}};

std::string Describe(PrinterError e, const std::string& reason) {
  // The settings file's own message says it all.
  if (e == PrinterError::kSettings) return reason;
  std::string words = "the printer failed";
  for (const PrinterFault& f : kPrinterFaults)
    if (f.error == e) words = f.words;
  std::string s = words + " (error " + std::to_string(ErrorNumber(e));
  if (!reason.empty()) s += ": " + reason;
  return s + ")";
}

class GuidePrinter {
 public:
  GuidePrinter(GuideDevices& io, std::istream* guide) : io_(io), guide_(guide) {}

  GuideOutcome Run() {
    SetTextMode();
    io_.screen.SetColour(kWhite, kBlack);
    io_.screen.PrintAt(1, 21, "Vantrel User's Guide Print Utility");
    io_.screen.SetColour(kMagenta, kBlack);
    io_.screen.PrintAt(3, 15, kOwnerNotice);
    io_.screen.SetColour(kCyan, kBlack);
    pages_ = 0;
    lines_ = 0;
    ClearRows(4, 25);
    io_.screen.SetColour(kCyan, kBlack);
    if (!guide_) {
      io_.screen.Locate(11, 25);
      io_.speaker.Beep();
      io_.speaker.Beep();
      io_.screen.Print("VNTGUIDE.DOC NOT found . . .");
      io_.screen.SetColour(kYellow, kBlack);
      io_.screen.PrintAt(25, 1, "Press any key to return to DOS.");
      WaitForKey();
      return End();
    }
    io_.screen.SetColour(kYellow, kBlack);
    io_.screen.Locate(24, 1);
    io_.speaker.Beep();
    io_.screen.Print("Be sure printer is ready.  ");
    io_.screen.PrintAt(25, 1, "Press <ESCAPE> to quit or any other key to start printing.");
    const Key answer = WaitForKey();
    io_.screen.SetColour(kCyan, kBlack);
    if (answer.Is(keys::kEscape)) return End();

    io_.screen.PrintAt(9, 21, "Vantrel User's Guide being printed . . .");
    io_.screen.PrintAt(11, 31, "Please be patient.");
    io_.screen.PrintAt(14, 30, "Printing page # ");
    ClearRows(24, 25);
    io_.screen.SetColour(kYellow, kBlack);
    io_.screen.PrintAt(25, 1, "To stop printing, press any key.");
    io_.screen.SetColour(kCyan, kBlack);
    io_.display.Present(io_.screen);

    GuideOutcome printed = Print();
    if (printed.exitCode != 0) return printed;
    return End();
  }

 private:
  // The job: opened, the guide's lines sent page by page, closed.  A printer
  // that cannot be opened or take the first character gets nothing; a
  // failure later stops the job at once.
  GuideOutcome Print() {
    io_.printer.NameJob("guide");
    if (PrinterError e = io_.printer.Open(); e != PrinterError::kNone)
      return Failed("nothing was printed: " + Describe(e, io_.printer.LastReason()));
    if (PrinterError e = io_.printer.Write(std::string(1, kCancelCondensed)); e != PrinterError::kNone) {
      const std::string reason = io_.printer.LastReason();
      io_.printer.Close();
      return Failed("nothing was printed: " + Describe(e, reason));
    }
    if (!Send(Header())) return StopJob();
    GuideReader reader(*guide_);
    std::string line;
    for (;;) {
      if (!reader.Next(line)) {
        report_ = std::string(kGuideFileName) + " could not be read on page " + std::to_string(pages_) +
                  "; the printout is incomplete";
        return StopJob();
      }
      if (lines_ >= kBodyLinesPerPage) {
        if (!Send(std::string(1, kFormFeed)) || !Send(Header())) return StopJob();
        lines_ = 0;
      }
      if (!Send(BodyLine(line))) return StopJob();
      ++lines_;
      if (reader.AtEnd() || KeyWaiting()) break;
    }
    if (!Send(std::string(1, kFormFeed))) return StopJob();
    if (PrinterError e = io_.printer.Close(); e != PrinterError::kNone)
      return Failed("the printer failed at the end of the job: " + Describe(e, io_.printer.LastReason()));
    return {};
  }

  // The next page's header; its number shows on the screen.
  std::string Header() {
    ++pages_;
    io_.screen.SetColour(kWhite, kBlack);
    io_.screen.PrintAt(14, 46, std::to_string(pages_));
    io_.screen.SetColour(kCyan, kBlack);
    io_.display.Present(io_.screen);
    return HeaderLine(pages_);
  }

  bool Send(const std::string& bytes) {
    const PrinterError e = io_.printer.Write(bytes);
    if (e == PrinterError::kNone) return true;
    report_ = "printing stopped on page " + std::to_string(pages_) + ": " +
              Describe(e, io_.printer.LastReason());
    return false;
  }

  // Ends a job that failed midway: nothing more is sent.
  GuideOutcome StopJob() {
    io_.printer.Close();
    return Failed(report_);
  }

  static GuideOutcome Failed(const std::string& report) { return GuideOutcome{1, "guideprt: " + report}; }

  // Whether a key has been pressed; the key is taken.
  bool KeyWaiting() { return !io_.keyboard.Wait(std::chrono::milliseconds(0)).IsNone(); }

  Key WaitForKey() {
    io_.display.Present(io_.screen);
    for (;;) {
      const Key k = io_.keyboard.Wait(std::nullopt);
      if (!k.IsNone()) return k;
    }
  }

  // The colour text mode set again: a clear screen.
  void SetTextMode() {
    io_.screen.SetColour(kGrey, kBlack);
    io_.screen.Clear();
  }

  GuideOutcome End() {
    SetTextMode();
    io_.display.Present(io_.screen);
    return {};
  }

  void ClearRows(int from, int to) {
    const std::string blanks(Screen::kCols, ' ');
    for (int row = from; row <= to; ++row) io_.screen.PrintAt(row, 1, blanks);
  }

  GuideDevices& io_;
  std::istream* guide_;
  int pages_ = 0;
  int lines_ = 0;
  std::string report_;
};

}  // namespace

GuideOutcome RunGuidePrinter(GuideDevices& io, std::istream* guide) { return GuidePrinter(io, guide).Run(); }

}  // namespace vantrel::guide
