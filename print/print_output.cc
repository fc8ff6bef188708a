// The printer channel of a job.  See print_output.h.
#include "print/print_output.h"

#include "print/print_fault.h"

namespace vantrel::print {
namespace {

// Collects a job's bytes in held_ and hands them to the printer in blocks, turning a refused open,
// write or close into a PrintStop with the error number and the printer's reason. Close and
// Abandon do nothing unless Open has succeeded.
[[noreturn]] void Stop(PrinterError e, const Printer& printer) {
  throw PrintStop(ErrorNumber(e), printer.LastReason());
}

}  // namespace

void PrintOutput::Open(std::string_view jobName) {
  printer_.NameJob(jobName);
  if (PrinterError e = printer_.Open(); e != PrinterError::kNone) Stop(e, printer_);
  open_ = true;
}

void PrintOutput::Send(std::string_view bytes) {
  held_.append(bytes);
  if (held_.size() >= kBlock) Flush();
}

void PrintOutput::Flush() {
  if (held_.empty()) return;
  const PrinterError e = printer_.Write(held_);
  // Emptied before the result is judged, so an Abandon after the throw does not offer the same
  // block twice.
  held_.clear();
  if (e != PrinterError::kNone) Stop(e, printer_);
}

void PrintOutput::PageBreak() {
  static constexpr char kBreak[] = {kFormFeed, '\r', '\n'};
  Send(std::string_view(kBreak, sizeof kBreak));
}

void PrintOutput::Close() {
  if (!open_) return;
  try {
    Flush();
  } catch (const PrintStop&) {
    // With open_ down, a later Abandon cannot close the printer again.
    open_ = false;
    printer_.Close();
    throw;
  }
  open_ = false;
  if (PrinterError e = printer_.Close(); e != PrinterError::kNone) Stop(e, printer_);
}

void PrintOutput::Abandon() {
  if (!open_) return;
  open_ = false;
  if (!held_.empty()) printer_.Write(held_);
  held_.clear();
  printer_.Close();
}

}  // namespace vantrel::print
