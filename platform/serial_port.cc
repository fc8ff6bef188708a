// The real serial port: a terminal device driven through termios.  See
// serial_port.h.
//
// The port is set to raw 8N1 with no flow control and no character
// translation.  Opening never flushes what the modem already sent.  CLOCAL is
// set so that reading and writing do not depend on the carrier (the modem has
// none while it takes commands), and HUPCL is cleared so that closing the
// port to reopen it at the modem's speed does not drop DTR, which would make
// many modems forget the settings just given to them.
//
// The status lines are read with TIOCMGET where the device has them.  A
// pseudo-terminal (or any device without modem lines) answers "inappropriate
// ioctl": that is no failure, its lines count as ready.  Where the lines
// exist, Open waits up to a second for data set ready and Write up to a
// second for clear to send, as a PC's COM port did; a line that does not come
// is reported as its time-out.  Carrier detect is reported by Lines() only.
#include "platform/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/settings.h"

namespace vantrel {
namespace {

// How long Open waits for data set ready and Write for clear to send.
constexpr int kLineWaitMs = 1000;
// How long a write may find the port taking no data before it gives up.
constexpr int kWriteStallMs = 10000;

std::int64_t NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// True for the answers of a device that has no modem status lines.
bool NoLinesOnDevice(int err) { return err == ENOTTY || err == EINVAL; }

// Errors of open(2) that mean there is no such port here.
bool MeansNoPort(int err) {
  return err == ENOENT || err == ENOTDIR || err == ENXIO || err == ENODEV || err == EIO;
}

class TermiosSerialPort : public SerialPort {
 public:
  explicit TermiosSerialPort(std::filesystem::path workdir) : workdir_(std::move(workdir)) {}
  ~TermiosSerialPort() override { Close(); }
  TermiosSerialPort(const TermiosSerialPort&) = delete;
  TermiosSerialPort& operator=(const TermiosSerialPort&) = delete;

  SerialError Open(int com, int baud) override;
  void Close() override;
  bool IsOpen() const override { return fd_ >= 0; }
  SerialError Write(std::string_view bytes) override;
  SerialError Read(std::string& out, std::size_t max) override;
  bool WaitForInput(int timeoutMs) override;
  ModemLines Lines() override;
  std::string DeviceName() const override { return device_; }
  std::string LastReason() const override { return reason_; }

 private:
  SerialError Fail(SerialError e, std::string reason) {
    reason_ = std::move(reason);
    return e;
  }
  SerialError FailErrno(SerialError e, int err) { return Fail(e, std::strerror(err)); }
  // Reads the status lines; false when the device has none.
  bool ReadLines(ModemLines& lines);
  // Waits up to kLineWaitMs for the line `pick` chooses to be ready.
  template <typename Pick>
  bool WaitLine(Pick pick);

  std::filesystem::path workdir_;
  int fd_ = -1;
  std::string device_;
  std::string reason_;
  bool hasLines_ = false;  // the device answers for its modem lines
};

SerialError TermiosSerialPort::Open(int com, int baud) {
  Close();
  reason_.clear();
  if (com != 1 && com != 2) return Fail(SerialError::kUnavailable, "there is only COM1 and COM2");
  speed_t speed = 0;
  if (baud == 1200) {
    speed = B1200;
  } else if (baud == 2400) {
    speed = B2400;
  } else {
    return Fail(SerialError::kOther, "the port runs at 1200 or 2400 baud only");
  }

  std::string path;
  try {
    const Settings settings = LoadSettings(workdir_);
    path = settings.GetOr(com == 1 ? setting::kCom1 : setting::kCom2, com == 1 ? "/dev/ttyS0" : "/dev/ttyS1");
  } catch (const SettingsError& e) {
    return Fail(SerialError::kSettings, e.what());
  }
  if (path.empty()) {
    device_.clear();
    return Fail(SerialError::kUnavailable, "no device is set for this port");
  }
  std::filesystem::path device(path);
  if (device.is_relative()) device = workdir_ / device;
  device_ = device.string();

  const int fd = ::open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    return FailErrno(MeansNoPort(err) ? SerialError::kUnavailable : SerialError::kOther, err);
  }
  termios t{};
  if (tcgetattr(fd, &t) != 0) {
    const int err = errno;
    ::close(fd);
    if (NoLinesOnDevice(err)) return Fail(SerialError::kUnavailable, "not a serial port");
    return FailErrno(MeansNoPort(err) ? SerialError::kUnavailable : SerialError::kOther, err);
  }
  cfmakeraw(&t);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | HUPCL | CRTSCTS);
  t.c_cflag |= CS8 | CREAD | CLOCAL;
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  cfsetispeed(&t, speed);
  cfsetospeed(&t, speed);
  // TCSANOW: what the modem has sent already stays to be read.
  if (tcsetattr(fd, TCSANOW, &t) != 0) {
    const int err = errno;
    ::close(fd);
    return FailErrno(SerialError::kOther, err);
  }
  fd_ = fd;
  hasLines_ = true;

  // Raise DTR and RTS, where the device has them.
  int raise = TIOCM_DTR | TIOCM_RTS;
  if (ioctl(fd_, TIOCMBIS, &raise) != 0 && !NoLinesOnDevice(errno)) {
    const int err = errno;
    Close();
    return FailErrno(SerialError::kOther, err);
  }
  if (!WaitLine([](const ModemLines& l) { return l.dsr; })) {
    Close();
    return Fail(SerialError::kDsrTimeout, "the modem does not report data set ready");
  }
  return SerialError::kNone;
}

void TermiosSerialPort::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool TermiosSerialPort::ReadLines(ModemLines& lines) {
  int bits = 0;
  if (!hasLines_) return false;
  if (ioctl(fd_, TIOCMGET, &bits) != 0) {
    // A device without modem lines stays without them while it is open.
    if (NoLinesOnDevice(errno)) hasLines_ = false;
    return false;
  }
  lines.cts = (bits & TIOCM_CTS) != 0;
  lines.dsr = (bits & TIOCM_DSR) != 0;
  lines.dcd = (bits & TIOCM_CAR) != 0;
  return true;
}

template <typename Pick>
bool TermiosSerialPort::WaitLine(Pick pick) {
  const std::int64_t start = NowMs();
  for (;;) {
    ModemLines lines;
    if (!ReadLines(lines) || pick(lines)) return true;
    if (NowMs() - start >= kLineWaitMs) return false;
    ::usleep(10000);
  }
}

ModemLines TermiosSerialPort::Lines() {
  ModemLines lines;
  if (fd_ >= 0 && !ReadLines(lines)) lines = ModemLines{};
  return lines;
}

SerialError TermiosSerialPort::Write(std::string_view bytes) {
  if (fd_ < 0) return Fail(SerialError::kOther, "the port is not open");
  if (bytes.empty()) return SerialError::kNone;
  if (!WaitLine([](const ModemLines& l) { return l.cts; }))
    return Fail(SerialError::kCtsTimeout, "the modem does not report clear to send");
  std::int64_t lastProgress = NowMs();
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      lastProgress = NowMs();
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return FailErrno(SerialError::kOther, errno);
    // The output buffer is full: wait for the line to take more.
    const std::int64_t waited = NowMs() - lastProgress;
    if (waited >= kWriteStallMs) {
      ModemLines lines;
      if (ReadLines(lines) && !lines.cts)
        return Fail(SerialError::kCtsTimeout, "the modem does not report clear to send");
      return Fail(SerialError::kOther, "the port took no data for 10 seconds");
    }
    pollfd p{fd_, POLLOUT, 0};
    ::poll(&p, 1, static_cast<int>(kWriteStallMs - waited));
  }
  return SerialError::kNone;
}

SerialError TermiosSerialPort::Read(std::string& out, std::size_t max) {
  if (fd_ < 0) return Fail(SerialError::kOther, "the port is not open");
  char buffer[4096];
  while (max > 0) {
    const ssize_t n = ::read(fd_, buffer, std::min(max, sizeof buffer));
    if (n > 0) {
      out.append(buffer, static_cast<std::size_t>(n));
      max -= static_cast<std::size_t>(n);
      // A short read took everything there was.
      if (static_cast<std::size_t>(n) < sizeof buffer) break;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return FailErrno(SerialError::kOther, errno);
    if (n == 0) {
      // Nothing to read, or the far end of the line is gone for good.
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
        return Fail(SerialError::kOther, "the line was hung up");
    }
    break;
  }
  return SerialError::kNone;
}

bool TermiosSerialPort::WaitForInput(int timeoutMs) {
  if (fd_ < 0) return true;
  pollfd p{fd_, POLLIN, 0};
  const int n = ::poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs);
  return n != 0;
}

}  // namespace

std::unique_ptr<SerialPort> MakeSerialPort(const std::string& workdir) {
  return std::make_unique<TermiosSerialPort>(workdir);
}

}  // namespace vantrel
