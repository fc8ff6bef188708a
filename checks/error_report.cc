// The error report of a failing check run, on the screen or the printer.
// See validate.h.
#include <algorithm>
#include <string>
#include <vector>

#include "checks/error_file.h"
#include "checks/validate.h"
#include "core/colours.h"
#include "core/message_rows.h"
#include "core/program.h"
#include "core/return_file.h"

namespace vantrel {

namespace {

constexpr int kWindowTop = 3;
constexpr int kWindowBottom = 20;

// What the user is told when LPT1 fails, by the printer's error number (the
// same words the print job uses).
struct PrinterMessage {
  PrinterError error;
  const char* text;
  bool withNumber;
};
constexpr PrinterMessage kPrinterMessages[] = {
    {PrinterError::kUnavailable,   "LPT1: is unavailable on this computer.",                 false},
    {PrinterError::kDeviceTimeout, "Printer is not attached to LPT1 or is off line. Error #", true},
    {PrinterError::kDeviceFault,   "Printer is not attached to LPT1 or is off line. Error #", true},
    {PrinterError::kOutOfPaper,    "Printer is out of paper. Error #",                        true},
    {PrinterError::kIoError,       "Printer has malfunctioned. Error #",                      true},
    {PrinterError::kTooManyFiles,  "Increase the FILES=xx statement in CONFIG.SYS. Error #",  true},
    {PrinterError::kDiskMedia,     "A Disk Media Error has occured. Error #",                 true},
};

std::string PrinterFailureText(PrinterError e) {
  for (const PrinterMessage& m : kPrinterMessages)
    if (m.error == e) return m.withNumber ? m.text + std::to_string(ErrorNumber(e)) : m.text;
  return "The printer failed. Error #" + std::to_string(ErrorNumber(e));
}

void ScreenReport(Program& p, const std::vector<std::string>& errors) {
  Screen& s = p.screen();
  s.SetScrollRegion(kWindowTop, kWindowBottom);
  for (int row = kWindowTop; row <= kWindowBottom; ++row) PrintAt(p, row, 1, Blanks(75));
  s.Locate(kWindowTop, 1);
  // Each message on a line of its own; the window scrolls from the 19th on.
  for (std::size_t i = 0; i < errors.size(); ++i) {
    if (i > 0) s.NewLine();
    s.Print(errors[i]);
  }
  s.ResetScrollRegion();
  PrintAt(p, 23, 1, Blanks(40));
  PrintAt(p, 23, 1, "Touch any Key to Continue");
  WaitKey(p);
  PrintAt(p, 23, 1, Blanks(40));
}

// Sends the report to LPT1; the first failure ends the job.
PrinterError PrintReport(Program& p, std::string_view returnName,
                         const std::vector<std::string>& errors) {
  Printer& printer = p.io.printer;
  printer.NameJob("errors-" + RelatedName(returnName, ""));
  if (PrinterError e = printer.Open(); e != PrinterError::kNone) return e;
  std::string job = "Errors Encountered for Tax Return File: " + std::string(returnName) + "\r\n";
  job += std::string(79, '=') + "\r\n";
  for (const std::string& m : errors) job += m + "\r\n";
  job += '\f';
  PrinterError e = printer.Write(job);
  const PrinterError closed = printer.Close();
  return e != PrinterError::kNone ? e : closed;
}

// The failure on row 23 and what to do on row 24.  Under them, on row 25:
// the printer's path and the system's reason; a settings file that cannot
// be used is told instead of a device message, its second row there.
void ShowPrinterFailure(Program& p, PrinterError e, const std::string& errorFile) {
  const std::string reason = p.io.printer.LastReason();
  Colour(p, colours::kWarning);
  PrintAt(p, 23, 1, Blanks(70));
  PrintAt(p, 24, 1, Blanks(70));
  Beep(p);
  std::string under;
  if (e == PrinterError::kSettings) {
    const std::vector<std::string> rows = MessageRows(reason);
    PrintAt(p, 23, 1, rows.empty() ? std::string() : rows[0]);
    if (rows.size() > 1) under = rows[1];
  } else {
    PrintAt(p, 23, 1, PrinterFailureText(e));
    under = reason.substr(0, std::min<std::size_t>(reason.size(), 80));
  }
  PrintAt(p, 24, 1, "The errors stay in " + errorFile + ". Touch any key to return to the main menu.");
  if (!under.empty()) PrintAt(p, 25, 1, under);
  WaitKey(p);
  PrintAt(p, 23, 1, Blanks(70));
  PrintAt(p, 24, 1, Blanks(70));
  if (!under.empty()) PrintAt(p, 25, 1, Blanks(80));
  Colour(p, colours::kPlain);
}

}  // namespace

void ErrorReport(Program& p, std::string_view returnName, const std::vector<std::string>& errors) {
  const std::string errorFile = ErrorFileName(returnName);
  Colour(p, colours::kPlain);
  PrintAt(p, 20, 20, "Print Errors Encountered to (S)creen or (P)rinter");
  Colour(p, colours::kWarning);
  PrintAt(p, 20, 49, "S");
  PrintAt(p, 20, 61, "P");
  Colour(p, colours::kPlain);

  for (;;) {
    const Key k = WaitKey(p);
    // The error file stays until the next run of the return replaces it.
    if (k.Is(keys::kEscape)) return;
    if (k.kind != Key::Kind::kChar) continue;
    const unsigned char c = UpperCase(k.ch);
    if (c == 'S') {
      ScreenReport(p, errors);
      DeleteErrorFile(p.PathOf(errorFile), p.io.files);
      return;
    }
    if (c == 'P') {
      const PrinterError e = PrintReport(p, returnName, errors);
      if (e != PrinterError::kNone) {
        ShowPrinterFailure(p, e, errorFile);
        return;
      }
      DeleteErrorFile(p.PathOf(errorFile), p.io.files);
      return;
    }
  }
}

}  // namespace vantrel
