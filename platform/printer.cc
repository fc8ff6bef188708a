// The real printer back-ends: a character device written raw, a file each
// job is appended to, and a print command fed on its standard input.  Every
// failure is mapped onto the printer error numbers.  See printer.h.
#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sstream>

#include "platform/curses_terminal.h"
#include "platform/file_system.h"
#include "platform/keyboard.h"
#include "platform/pdf_printer.h"
#include "platform/settings.h"

namespace vantrel {
namespace {

// A wait is cut into slices this long, so that a terminate signal that came
// just before it began is seen soon.
constexpr std::chrono::milliseconds kWaitSlice{100};
// How long an ended command is given to go after SIGTERM before SIGKILL.
constexpr std::chrono::milliseconds kEndGrace{1000};

// What a wait of WriteAll returns when a terminate signal stopped it.
constexpr int kStopRequested = ECANCELED;

using Steady = std::chrono::steady_clock;

int SliceMs(Steady::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now());
  return static_cast<int>(std::clamp(left, std::chrono::milliseconds(0), kWaitSlice).count());
}

PrinterError OpenError(int err, bool device) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
    case ENODEV:
      return PrinterError::kUnavailable;
    case EMFILE:
    case ENFILE:
      return PrinterError::kTooManyFiles;
    case EBUSY:
      return PrinterError::kDeviceFault;
    case ENOSPC:
    case EDQUOT:
    case EROFS:
      return device ? PrinterError::kDeviceFault : PrinterError::kDiskMedia;
    case EIO:
      return device ? PrinterError::kIoError : PrinterError::kDiskMedia;
    default:
      return PrinterError::kDeviceTimeout;  // ENXIO (no reader), EACCES, ...
  }
}

PrinterError WriteError(int err, bool device) {
  switch (err) {
    case ENOSPC:
      // The parallel-port and USB printer drivers report paper out this way.
      return device ? PrinterError::kOutOfPaper : PrinterError::kDiskMedia;
    case EDQUOT:
    case EFBIG:
      return PrinterError::kDiskMedia;
    case EIO:
      return device ? PrinterError::kIoError : PrinterError::kDiskMedia;
    case EAGAIN:
    case ETIMEDOUT:
      return PrinterError::kDeviceTimeout;
    case EBUSY:
      return PrinterError::kDeviceFault;
    default:
      return PrinterError::kIoError;  // EPIPE and the rest
  }
}

// Writes everything to `fd` (non-blocking), waiting up to `timeout` whenever
// it takes nothing: ETIMEDOUT when that runs out, kStopRequested when a
// terminate signal came meanwhile.
int WriteAll(int fd, std::string_view bytes, std::chrono::milliseconds timeout) {
  Steady::time_point deadline = Steady::now() + timeout;
  while (!bytes.empty()) {
    if (PendingTerminateSignal() != 0) return kStopRequested;
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      deadline = Steady::now() + timeout;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      if (Steady::now() >= deadline) return ETIMEDOUT;
      pollfd p{fd, POLLOUT, 0};
      int r = ::poll(&p, 1, SliceMs(deadline));
      if (r < 0 && errno != EINTR) return errno;
      if (r > 0 && (p.revents & (POLLERR | POLLHUP)) != 0) return EPIPE;
      continue;
    }
    return n == 0 ? EIO : errno;
  }
  return 0;
}

// Throws the terminate request a wait was stopped by.
[[noreturn]] void EndForTerminateSignal() { throw TerminateRequest(PendingTerminateSignal()); }

// A file or a character device.
class FilePrinter : public Printer {
 public:
  FilePrinter(std::filesystem::path path, bool device, std::chrono::milliseconds timeout)
      : path_(std::move(path)), device_(device), timeout_(timeout) {}
  ~FilePrinter() override { Close(); }

  PrinterError Open() override {
    Close();
    if (device_) {
      // A device is opened without waiting (a FIFO without a reader, a
      // device without a printer fails at once instead of hanging).
      fd_ = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
      if (fd_ < 0) return Fail(OpenError(errno, true), errno);
      return PrinterError::kNone;
    }
    // A job holds SSNs and bank numbers: a file made for it is private to
    // its owner, and its name is made durable with its folder.
    for (int tries = 0; fd_ < 0 && tries < 2; ++tries) {
      fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
      if (fd_ >= 0 || errno != ENOENT) break;
      fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd_ >= 0) SystemFiles().SyncFolder(ContainingFolder(path_));
      else if (errno != EEXIST) break;  // made meanwhile by another: opened as it is
    }
    if (fd_ < 0) return Fail(OpenError(errno, false), errno);
    return PrinterError::kNone;
  }

  PrinterError Write(std::string_view bytes) override {
    if (fd_ < 0) return Fail(PrinterError::kIoError, EBADF);
    if (int err = WriteAll(fd_, bytes, timeout_)) {
      if (err == kStopRequested) {
        ::close(fd_);
        fd_ = -1;
        EndForTerminateSignal();
      }
      return Fail(WriteError(err, device_), err);
    }
    return PrinterError::kNone;
  }

  PrinterError Close() override {
    if (fd_ < 0) return PrinterError::kNone;
    PrinterError result = PrinterError::kNone;
    if (!device_ && ::fsync(fd_) != 0 && errno != EINVAL) result = Fail(WriteError(errno, false), errno);
    if (::close(fd_) != 0 && errno != EINTR && result == PrinterError::kNone)
      result = Fail(WriteError(errno, device_), errno);
    fd_ = -1;
    return result;
  }

  std::string LastReason() const override { return reason_; }

 private:
  PrinterError Fail(PrinterError e, int err) {
    reason_ = path_.string() + ": " + std::strerror(err);
    return e;
  }

  std::filesystem::path path_;
  bool device_;
  std::chrono::milliseconds timeout_;
  int fd_ = -1;
  std::string reason_;
};

// A print command: started without a shell, the job on its standard input.
class CommandPrinter : public Printer {
 public:
  CommandPrinter(std::vector<std::string> argv, std::chrono::milliseconds timeout)
      : argv_(std::move(argv)), timeout_(timeout) {}
  // A job left open (the program is unwinding) is closed as usual, but a
  // command that does not end in time, or any command once a terminate
  // signal came, is ended.
  ~CommandPrinter() override {
    ClosePipe();
    if (pid_ > 0) WaitForEnd();
  }

  PrinterError Open() override {
    Close();
    if (argv_.empty()) {
      reason_ = "the print command is empty";
      return PrinterError::kUnavailable;
    }
    int data[2];
    int report[2];  // the child reports a failed exec through this pipe
    if (::pipe2(data, O_CLOEXEC) != 0) return Fail(OpenError(errno, true), errno);
    if (::pipe2(report, O_CLOEXEC) != 0) {
      const int err = errno;
      ::close(data[0]);
      ::close(data[1]);
      return Fail(OpenError(err, true), err);
    }
    std::vector<char*> args;
    for (std::string& a : argv_) args.push_back(a.data());
    args.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) {
      const int err = errno;
      for (int fd : {data[0], data[1], report[0], report[1]}) ::close(fd);
      return Fail(PrinterError::kTooManyFiles, err);
    }
    if (pid_ == 0) {
      // A process group of its own, so that ending it ends whatever it
      // started as well.  The job on standard input; what the command says
      // goes nowhere, so it never lands on the program's screen.
      ::setpgid(0, 0);
      ::dup2(data[0], STDIN_FILENO);
      const int quiet = ::open("/dev/null", O_WRONLY);
      if (quiet >= 0) {
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
      }
      ::signal(SIGPIPE, SIG_DFL);
      ::execvp(args[0], args.data());
      const int err = errno;
      ssize_t ignored = ::write(report[1], &err, sizeof err);
      (void)ignored;
      ::_exit(127);
    }
    ::setpgid(pid_, pid_);  // also here, so it holds before anything else happens
    ::close(data[0]);
    ::close(report[1]);
    int childErr = 0;
    ssize_t n;
    do n = ::read(report[0], &childErr, sizeof childErr);
    while (n < 0 && errno == EINTR);
    ::close(report[0]);
    if (n == static_cast<ssize_t>(sizeof childErr)) {
      ::close(data[1]);
      Reap();
      reason_ = argv_[0] + ": " + std::strerror(childErr);
      return childErr == ENOENT || childErr == ENOTDIR ? PrinterError::kUnavailable
                                                       : PrinterError::kDeviceTimeout;
    }
    fd_ = data[1];
    // Written without blocking, so that a command that takes nothing is
    // seen to be off line after the time-out.
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    // A command that ends before taking the whole job must give an error,
    // not stop the program.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, nullptr);
    return PrinterError::kNone;
  }

  PrinterError Write(std::string_view bytes) override {
    if (fd_ < 0) return Fail(PrinterError::kIoError, EBADF);
    if (int err = WriteAll(fd_, bytes, timeout_)) {
      if (err == kStopRequested) {
        ClosePipe();
        EndCommand();
        EndForTerminateSignal();
      }
      if (err == ETIMEDOUT) {
        ClosePipe();
        EndCommand();
        reason_ = argv_[0] + " took nothing of the job for " + Seconds() + ", and was ended";
        return PrinterError::kDeviceTimeout;
      }
      return Fail(PrinterError::kIoError, err);
    }
    return PrinterError::kNone;
  }

  PrinterError Close() override {
    ClosePipe();
    if (pid_ <= 0) return PrinterError::kNone;
    const std::optional<int> status = WaitForEnd();
    if (PendingTerminateSignal() != 0) EndForTerminateSignal();
    if (!status) {
      reason_ = argv_[0] + " did not end within " + Seconds() + " of the job, and was ended";
      return PrinterError::kDeviceTimeout;
    }
    if (WIFEXITED(*status) && WEXITSTATUS(*status) == 0) return PrinterError::kNone;
    std::ostringstream why;
    why << argv_[0];
    if (WIFEXITED(*status)) why << " exited with status " << WEXITSTATUS(*status);
    else if (WIFSIGNALED(*status)) why << " was ended by signal " << WTERMSIG(*status);
    reason_ = why.str();
    return PrinterError::kIoError;
  }

  std::string LastReason() const override { return reason_; }

 private:
  void ClosePipe() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  std::string Seconds() const {
    const auto ms = timeout_.count();
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
  }

  // The command's exit status once it has ended, within the time-out; nullopt
  // when it had to be ended, for taking too long or for a terminate signal.
  std::optional<int> WaitForEnd() {
    const Steady::time_point deadline = Steady::now() + timeout_;
    for (;;) {
      int status = 0;
      const pid_t r = ::waitpid(pid_, &status, WNOHANG);
      if (r == pid_ || (r < 0 && errno != EINTR)) {
        pid_ = -1;
        return status;
      }
      if (PendingTerminateSignal() != 0 || Steady::now() >= deadline) {
        EndCommand();
        return std::nullopt;
      }
      ::poll(nullptr, 0, static_cast<int>(std::min(SliceMs(deadline), 20)));
    }
  }

  // Ends the command's process group: SIGTERM, and SIGKILL when it is still
  // there after a grace period; then reaps it.
  void EndCommand() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGTERM);
    ::kill(pid_, SIGCONT);  // a stopped command takes the signal too
    const Steady::time_point grace = Steady::now() + kEndGrace;
    while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
      if (Steady::now() >= grace) {
        ::kill(-pid_, SIGKILL);
        Reap();
        return;
      }
      ::poll(nullptr, 0, 10);
    }
    pid_ = -1;
  }

  int Reap() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
  }
  PrinterError Fail(PrinterError e, int err) {
    reason_ = (argv_.empty() ? std::string("print command") : argv_[0]) + ": " + std::strerror(err);
    return e;
  }

  std::vector<std::string> argv_;
  std::chrono::milliseconds timeout_;
  pid_t pid_ = -1;
  int fd_ = -1;
  std::string reason_;
};

// "pdf:FOLDER", the prefix in any case.
bool IsPdfSetting(std::string_view value) {
  if (value.size() < kPdfPrinterPrefix.size()) return false;
  for (std::size_t i = 0; i < kPdfPrinterPrefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(value[i])) != kPdfPrinterPrefix[i]) return false;
  return true;
}

}  // namespace

PrinterTarget ParsePrinterTarget(std::string_view value, const std::filesystem::path& workdir) {
  PrinterTarget t;
  if (!value.empty() && value.front() == '|') {
    t.kind = PrinterTarget::Kind::kCommand;
    std::istringstream words{std::string(value.substr(1))};
    for (std::string w; words >> w;) t.command.push_back(w);
    return t;
  }
  if (IsPdfSetting(value)) {
    t.kind = PrinterTarget::Kind::kPdf;
    const std::filesystem::path folder(std::string(value.substr(kPdfPrinterPrefix.size())));
    t.path = folder.is_absolute() ? folder : workdir / folder;
    return t;
  }
  std::filesystem::path path = value.empty() ? std::filesystem::path(std::string(kDefaultPrinterFile))
                                             : std::filesystem::path(std::string(value));
  if (path.is_relative()) path = workdir / path;
  t.path = path;
  // A path under /dev that does not exist is a missing device, never a file
  // to create there.
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  const bool underDev = path.lexically_normal().string().rfind("/dev/", 0) == 0;
  t.kind = (exists && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))) || (!exists && underDev)
               ? PrinterTarget::Kind::kDevice
               : PrinterTarget::Kind::kFile;
  return t;
}

namespace {

// A path as the user knows it: from `workdir` when it lies there.
std::string FromWorkdir(const std::filesystem::path& path, const std::filesystem::path& workdir) {
  const std::filesystem::path inside = path.lexically_relative(workdir);
  if (!inside.empty() && *inside.begin() != "..") return inside.string();
  return path.string();
}

}  // namespace

std::string DescribeTarget(const PrinterTarget& target, const std::filesystem::path& workdir) {
  if (target.kind == PrinterTarget::Kind::kCommand) {
    std::string text = "|";
    for (std::size_t i = 0; i < target.command.size(); ++i) text += (i > 0 ? " " : "") + target.command[i];
    return text;
  }
  if (target.kind == PrinterTarget::Kind::kPdf)
    return std::string(kPdfPrinterPrefix) + FromWorkdir(target.path, workdir);
  return FromWorkdir(target.path, workdir);
}

std::unique_ptr<Printer> MakePrinter(const PrinterTarget& target) {
  if (target.kind == PrinterTarget::Kind::kCommand)
    return std::make_unique<CommandPrinter>(target.command, target.timeout);
  if (target.kind == PrinterTarget::Kind::kPdf) return std::make_unique<PdfFolderPrinter>(target.path);
  return std::make_unique<FilePrinter>(target.path, target.kind == PrinterTarget::Kind::kDevice,
                                       target.timeout);
}

PrinterError FilePrinterOpenError(int err) { return OpenError(err, false); }
PrinterError FilePrinterWriteError(int err) { return WriteError(err, false); }

PrinterError ConfiguredPrinter::Open() {
  Close();
  reason_.clear();
  std::string value;
  try {
    value = LoadSettings(workdir_).GetOr(setting::kLpt1, "");
  } catch (const SettingsError& e) {
    reason_ = e.what();
    return PrinterError::kSettings;
  }
  const PrinterTarget target = ParsePrinterTarget(value, workdir_);
  destination_ = DescribeTarget(target, workdir_);
  job_ = MakePrinter(target);
  job_->NameJob(name_);
  name_.clear();
  return job_->Open();
}

PrinterError ConfiguredPrinter::Write(std::string_view bytes) {
  return job_ ? job_->Write(bytes) : PrinterError::kIoError;
}

PrinterError ConfiguredPrinter::Close() {
  if (!job_) return PrinterError::kNone;
  PrinterError e = job_->Close();
  reason_ = job_->LastReason();
  // A printer that files each job under a name of its own tells that name.
  if (const std::string own = job_->Destination(); !own.empty()) destination_ = FromWorkdir(own, workdir_);
  job_.reset();
  return e;
}

std::string ConfiguredPrinter::LastReason() const {
  if (job_) return job_->LastReason();
  return reason_;
}

}  // namespace vantrel
