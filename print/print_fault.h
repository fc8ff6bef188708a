// What stops a print job: the error number the printing error handler shows,
// and for the numbers without a message of their own a line that says what
// went wrong.  Printer failures carry the printer's own numbers (24, 25, 27,
// 57, 67, 68, 72); the files of a job fail with the numbers below.
#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel::print {

namespace faults {
inline constexpr int kFileNotFound = 53;   // a file of the job does not exist
inline constexpr int kTooManyFiles = 67;   // no file descriptor left
inline constexpr int kPermission = 70;     // a file of the job may not be read
inline constexpr int kDiskMedia = 72;      // a read failed on the disk
inline constexpr int kFileAccess = 75;     // any other reason a file cannot be read
inline constexpr int kPastEnd = 62;        // a file ends before what the job needs
inline constexpr int kBadRecord = 63;      // a transmission record that cannot be read
}  // namespace faults

struct PrintFault {
  int number = 0;
  std::string detail;  // empty when the number's own message says it all
};

// Thrown inside the engine; PrintReturn and the tools catch it.
class PrintStop : public std::exception {
 public:
  explicit PrintStop(PrintFault f) : fault_(std::move(f)) {}
  PrintStop(int number, std::string detail) : fault_{number, std::move(detail)} {}
  const PrintFault& fault() const { return fault_; }
  const char* what() const noexcept override { return fault_.detail.c_str(); }

 private:
  PrintFault fault_;
};

// The fault of a file that could not be opened or read, from the system's
// error code: "<name> cannot be read: <reason>".
PrintFault FileFault(int err, const std::filesystem::path& file);

}  // namespace vantrel::print
