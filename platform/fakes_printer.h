// A printer double: it keeps every job's bytes, and fails where a test tells
// it to (at Open, after so many bytes written, or at Close).
#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"

namespace vantrel {

class FakePrinter : public Printer {
 public:
  PrinterError Open() override;
  PrinterError Write(std::string_view bytes) override;
  PrinterError Close() override;
  std::string LastReason() const override { return failReason; }
  void NameJob(std::string_view name) override { nextName_ = name; }

  // What the printer received: the bytes of all jobs, and of each job.
  std::string printed;
  std::vector<std::string> jobs;
  std::vector<std::string> jobNames;  // the name each Open was given ("" when none)
  bool open = false;
  int opens = 0;

  // Fault injection.
  PrinterError failOpen = PrinterError::kNone;
  PrinterError failWrite = PrinterError::kNone;
  std::size_t failAfterBytes = 0;  // with failWrite: bytes accepted before it fails
  PrinterError failClose = PrinterError::kNone;
  std::string failReason;

 private:
  std::string nextName_;
};

}  // namespace vantrel
