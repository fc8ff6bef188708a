// The two outlets of a print job: the printer channel, where bytes go out
// exactly as given (a refusal stops the job with the printer's error number),
// and the progress line, the only place a job shows anything while it runs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/printer.h"

namespace vantrel::print {

// Printer control characters.
inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr char kCancelCondensed = 18;
inline constexpr char kCondensed = 15;
inline constexpr char kFormFeed = 12;
inline constexpr char kCarriageReturn = 13;

// The bytes a print job opens with (cancel condensed print, a line end), and
// those Form 8453 closes it with (a page break, then the same opening
// bytes).  Where the opening bytes stand, not after a page break, a new job
// begins in a printer file that holds many.
inline constexpr std::string_view kJobOpening = "\x12\r\n";
inline constexpr std::string_view kJobClosing = "\x0c\r\n\x12\r\n";

// The job's bytes reach the printer in blocks of a few kilobytes rather
// than a screen or a line at a time; the blocks hold the bytes in the order
// they were sent, and every byte sent before the job ends reaches the
// printer, also when the job stops on a fault of its own files.
class PrintOutput {
 public:
  explicit PrintOutput(Printer& printer) : printer_(printer) {}
  // Starts the job on the printer, named after what it prints (see
  // Printer::NameJob); throws PrintStop when it cannot.
  void Open(std::string_view jobName);
  // Sends bytes; throws PrintStop with the printer's error number.
  void Send(std::string_view bytes);
  // `PageBreak`: a form feed and a line end, so the next screen starts one
  // line below the top of the new sheet.
  void PageBreak();
  // Ends the job; throws PrintStop when the printer reports a failure at the
  // end (a print command that exits with an error).
  void Close();
  // Ends the job after a failure: what is still held is offered to the
  // printer, whatever the printer then says.
  void Abandon();

 private:
  static constexpr std::size_t kBlock = 8192;
  void Flush();

  Printer& printer_;
  bool open_ = false;
  std::string held_;
};

class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  // `ShowPrintProgress`: the text of the plan that starts.
  virtual void ShowPrintProgress(std::string_view text) = 0;
  // A short note on the same line: a record that is not printed.
  virtual void Note(std::string_view text) = 0;
};

// A sink that shows nothing (the command-line tools).
class SilentProgress : public ProgressSink {
 public:
  void ShowPrintProgress(std::string_view) override {}
  void Note(std::string_view) override {}
};

}  // namespace vantrel::print
