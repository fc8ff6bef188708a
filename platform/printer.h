// The printer: LPT1 (and "PRN", the same printer) opened for raw output.  A
// job is Open, any number of Writes, Close; the bytes reach the printer as
// they are given, nothing is added or translated.
//
// Where the printer is comes from the settings file (VANTREL.INI in the
// working folder, section [printer], key lpt1):
//   - a path to a character device (/dev/usb/lp0, /dev/lp0): written raw;
//   - any other path: a file each job is appended to;
//   - "|command args...": a command that receives the job on its standard
//     input (for example "|lp -o raw" for a printer set up in CUPS), split on
//     blanks and started without a shell, in a process group of its own.
//     It is held to the device time-out, and ended when it does not keep it.
//   - "pdf:FOLDER": every job becomes a PDF file of its own in FOLDER
//     (pdf_printer.h), named after what was printed and when.
// A device or a command that keeps a job waiting does not keep the program
// from ending: a terminate signal noted meanwhile (InstallTerminateHandlers)
// ends the command and is thrown as TerminateRequest out of Write or Close.
// Without the settings file or the key, LPT1 is the file PRINTER.PRN in the
// working folder, so printing works on a machine without a printer.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Printer failures, numbered as the conventional device and file error
// numbers the print job's messages are keyed on.
enum class PrinterError : int {
  kNone = 0,
  kDeviceTimeout = 24,  // cannot be opened, off line, not taking data
  kDeviceFault = 25,    // busy or refusing the job
  kOutOfPaper = 27,     // the device reports paper out
  kIoError = 57,        // device input/output error; a print command that failed
  kTooManyFiles = 67,   // no file descriptor left
  kUnavailable = 68,    // no such device or command
  kDiskMedia = 72,      // a file printer's disk is full or failing
  // No device's number: the settings file cannot be used, and LastReason()
  // is its message (the file, the line and what is wrong).  Shown as that
  // message, never as a number.
  kSettings = 1000,
};

inline int ErrorNumber(PrinterError e) { return static_cast<int>(e); }

class Printer {
 public:
  virtual ~Printer() = default;
  // Starts a job.
  virtual PrinterError Open() = 0;
  // Sends bytes of the open job.
  virtual PrinterError Write(std::string_view bytes) = 0;
  // Ends the job: flushes, closes, and for a command waits for it and
  // reports its exit status.  Closing a printer that is not open does nothing.
  virtual PrinterError Close() = 0;
  // Words of the system's reason for the last failure ("No space left on
  // device"), for messages beyond the fixed ones; empty when unknown.
  virtual std::string LastReason() const { return {}; }
  // Where the last job went, in the user's words ("PRINTER.PRN",
  // "/dev/usb/lp0", "|lp -o raw", the PDF a job was filed as), for telling
  // that a job is done.  Empty when the printer cannot say.
  virtual std::string Destination() const { return {}; }
  // Names the job that the next Open starts after what it prints
  // ("12345678.9" for a return, "errors-12345678.9", "guide"), for a
  // printer that keeps every job under a name of its own.  A printer that
  // passes the bytes on ignores it.
  virtual void NameJob(std::string_view name) { (void)name; }
};

// How long a device or a print command may take no byte of the job before
// it counts as off line (error 24), and how long a print command may take to
// end once it has the whole job.
inline constexpr std::chrono::milliseconds kPrinterTimeout{30000};

// Where LPT1 goes, read from the value of the lpt1 setting.
struct PrinterTarget {
  enum class Kind { kFile, kDevice, kCommand, kPdf };
  Kind kind = Kind::kFile;
  std::filesystem::path path;         // kFile, kDevice; kPdf: the folder
  std::vector<std::string> command;   // kCommand: program and arguments
  std::chrono::milliseconds timeout = kPrinterTimeout;  // kDevice, kCommand
};

inline constexpr std::string_view kDefaultPrinterFile = "PRINTER.PRN";
// The setting's prefix of the pdf: printer, as in "pdf:printouts".
inline constexpr std::string_view kPdfPrinterPrefix = "pdf:";

// `value` is the lpt1 setting (empty when not set); a relative path is taken
// from `workdir`.  A path is a device when it names an existing character
// device.
PrinterTarget ParsePrinterTarget(std::string_view value, const std::filesystem::path& workdir);

// The real back-end for a target.
std::unique_ptr<Printer> MakePrinter(const PrinterTarget& target);

// What a failure of the system on a file printer's file means as a printer
// error (a full disk is kDiskMedia); the pdf: printer's files fail the same.
PrinterError FilePrinterOpenError(int err);
PrinterError FilePrinterWriteError(int err);

// LPT1 of a working folder: reads VANTREL.INI anew at every Open, so a change
// of the setting takes effect at the next job.  A settings file that cannot
// be used makes Open fail with kSettings and its message in LastReason().
class ConfiguredPrinter : public Printer {
 public:
  explicit ConfiguredPrinter(std::filesystem::path workdir) : workdir_(std::move(workdir)) {}
  PrinterError Open() override;
  PrinterError Write(std::string_view bytes) override;
  PrinterError Close() override;
  std::string LastReason() const override;
  std::string Destination() const override { return destination_; }
  void NameJob(std::string_view name) override { name_ = name; }

 private:
  std::filesystem::path workdir_;
  std::unique_ptr<Printer> job_;
  std::string reason_;
  std::string destination_ = "LPT1";
  std::string name_;  // for the next Open only
};

// A target as Destination() tells it: a file or device by its path (from
// `workdir` when it lies there), a command as the setting writes it.
std::string DescribeTarget(const PrinterTarget& target, const std::filesystem::path& workdir);

}  // namespace vantrel
