// The printer double.  See fakes_printer.h.
#include "platform/fakes_printer.h"

namespace vantrel {

// Starts a job on each successful open and appends written bytes to both the overall record and
// that job, until a chosen fault stops it.
PrinterError FakePrinter::Open() {
  ++opens;
  jobNames.push_back(nextName_);
  nextName_.clear();
  if (failOpen != PrinterError::kNone) return failOpen;
  open = true;
  jobs.emplace_back();
  return PrinterError::kNone;
}

PrinterError FakePrinter::Write(std::string_view bytes) {
  if (!open) return PrinterError::kIoError;
  if (failWrite != PrinterError::kNone) {
    // With failAfterBytes at 10 and 8 bytes printed, a 5-byte write keeps 2 and fails; the limit
    // spans all jobs together.
    const std::size_t room = failAfterBytes > printed.size() ? failAfterBytes - printed.size() : 0;
    if (bytes.size() > room) {
      printed.append(bytes.substr(0, room));
      jobs.back().append(bytes.substr(0, room));
      return failWrite;
    }
  }
  printed.append(bytes);
  jobs.back().append(bytes);
  return PrinterError::kNone;
}

PrinterError FakePrinter::Close() {
  if (!open) return PrinterError::kNone;
  open = false;
  return failClose;
}

}  // namespace vantrel
