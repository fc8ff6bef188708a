// The print action of the main menu.  See print_return.h.
#include "print/print_return.h"

#include <filesystem>
#include <string>
#include <vector>

#include "core/colours.h"
#include "core/message_rows.h"
#include "core/program.h"
#include "core/return_fields.h"
#include "core/return_file.h"
#include "print/form_8453.h"
#include "print/print_job.h"

namespace vantrel {
namespace print {
namespace {

constexpr int kProgressRow = 23;
constexpr std::size_t kProgressWidth = 60;
constexpr int kUnexpectedRow = 12;
constexpr int kDetailRow = 25;  // under a device message and "Touch any key ..."
constexpr std::size_t kHandlerBlank = 70;

// One message per error number; "#" and the number follow where asked.
struct ErrorRow {
  // The number is the key PrintErrorMessage searches by, so each may stand only once to have
  // effect. Different numbers may share a text, as 24 and 25 do.
  int number;
  std::string_view text;
  bool numbered;
};
constexpr ErrorRow kErrorMessages[] = {
    {68, "LPT1: is unavailable on this computer.", false},
    {24, "Printer is not attached to LPT1 or is off line. Error #", true},
    {25, "Printer is not attached to LPT1 or is off line. Error #", true},
    {27, "Printer is out of paper. Error #", true},
    {57, "Printer has malfunctioned. Error #", true},
    {67, "Increase the FILES=xx statement in CONFIG.SYS. Error #", true},
    {72, "A Disk Media Error has occured. Error #", true},
};
constexpr std::string_view kUnexpected = "An unexpected Near   F A T A L   Error has occured. Error #";

// The progress line of row 23, shown at once so the user follows the job.
class ScreenProgress : public ProgressSink {
 public:
  explicit ScreenProgress(Program& p) : p_(p) {}
  void ShowPrintProgress(std::string_view text) override {
    // The old text is blanked first, since a shorter one would leave the end of its predecessor
    // standing.
    PrintAt(p_, kProgressRow, 1, Blanks(kProgressWidth));
    PrintAt(p_, kProgressRow, 1, text);
    // PrintAt alone only changes the screen image; without Present the line would not show while
    // the job holds the program.
    p_.io.display.Present(p_.io.screen);
  }
  // Cut to the width that the next text blanks, so no part of a long note is left behind.
  void Note(std::string_view text) override { ShowPrintProgress(text.substr(0, kProgressWidth)); }

 private:
  Program& p_;
};

}  // namespace

bool IsSettingsFault(const PrintFault& fault) {
  return fault.number == ErrorNumber(PrinterError::kSettings);
}

// Number 27 gives "Printer is out of paper. Error #27" on row 23, while 68 gives its text without
// a number. A number not in the table gets the general message on row 12.
PrintErrorText PrintErrorMessage(int number) {
  for (const ErrorRow& e : kErrorMessages)
    if (e.number == number)
      return {kProgressRow, std::string(e.text) + (e.numbered ? std::to_string(number) : "")};
  return {kUnexpectedRow, std::string(kUnexpected) + std::to_string(number)};
}

PrintFault ReturnOpenFault(const std::filesystem::path& path, std::string_view reason) {
  std::error_code ec;
  const int number = std::filesystem::exists(path, ec) ? faults::kFileAccess : faults::kFileNotFound;
  return {number, ReturnFileFailure("open", path.filename().string(), reason)};
}

void ShowPrintError(Program& p, const PrintFault& fault) {
  Colour(p, colours::kWarning);
  for (int row : {25, 23, 24}) PrintAt(p, row, 1, Blanks(kHandlerBlank));
  Beep(p);
  // What the user reads: a settings file that cannot be used is told as
  // such (its first row where the device message would stand); a device
  // message gets the printer's path and the system's reason under it, on
  // row 25, and the unexpected error its detail on the row under it.
  bool detailRow = false;
  if (IsSettingsFault(fault)) {
    const std::vector<std::string> rows = MessageRows(fault.detail);
    if (!rows.empty()) PrintAt(p, kProgressRow, 1, rows[0]);
    if (rows.size() > 1) PrintAt(p, kDetailRow, 1, rows[1]);
    detailRow = rows.size() > 1;
  } else {
    const PrintErrorText message = PrintErrorMessage(fault.number);
    PrintAt(p, message.row, 1, message.text);
    if (!fault.detail.empty()) {
      const int under = message.row == kUnexpectedRow ? kUnexpectedRow + 1 : kDetailRow;
      PrintAt(p, under, 1, std::string_view(fault.detail).substr(0, 80));
      detailRow = under == kDetailRow;
    }
  }
  PrintAt(p, 24, 1, "Touch any key to return to the main menu.");
  // Keys pressed while the job ran do not dismiss the message unseen; they
  // are dropped before it shows, so that a key pressed as soon as it shows
  // is kept.
  p.io.keyboard.DiscardTypeAhead();
  p.io.display.Present(p.io.screen);
  WaitKey(p);
  for (int row : {23, 24}) PrintAt(p, row, 1, Blanks(kHandlerBlank));
  if (detailRow) PrintAt(p, kDetailRow, 1, Blanks(80));
}

}  // namespace print

bool PrintReturn(Program& p, std::string_view chosen) {
  const std::string xmitName = RelatedName(chosen, "XT");
  const std::string returnName = RelatedName(chosen, "RT");
  if (!OpenReturn(p, returnName)) {
    print::ShowPrintError(p, print::ReturnOpenFault(p.PathOf(returnName), p.channel.FailReason()));
    return false;
  }
  ChannelFields fields(p.fieldParams, p.channel);
  print::ScreenProgress progress(p);
  const print::PrintSources sources{p.fieldParams, p.screens, fields, p.PathOf(xmitName),
                                    p.PathOf(std::string(print::kTemplateName))};
  const print::PrintOutcome outcome = print::RunPrintJob(sources, p.io.printer, progress);
  if (outcome.fault) print::ShowPrintError(p, *outcome.fault);
  return !outcome.fault && !outcome.unknownType;
}

}  // namespace vantrel
