// One block transfer handed to lrzsz rx.  See transfer_relay.h.
#include "tools/vnthost/transfer_relay.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace vantrel::host {

namespace {
constexpr char kSoh = 1, kEot = 4, kCan = 24;
// An XMODEM checksum block: SOH, the block number, its complement, 128 data bytes and the
// checksum, so 1 + 1 + 1 + 128 + 1.
constexpr int kBlockBytes = 132;
// rx does not end on a single CAN: it is stopped this long after one.
constexpr std::int64_t kCancelGraceMs = 2000;
// A transfer that runs longer than this is stopped.
constexpr std::int64_t kLongestTransferMs = 15 * 60 * 1000;
constexpr std::size_t kLongestName = 64;

// The cast matters: isalnum is undefined for the negative values a char above 127 may have.
bool Kept(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '.' || c == '-' || c == '_';
}
}  // namespace

// "../a/b" becomes ".._a_b" and then "_a_b". The length is cut before a number is added, so the
// suffix can take a name past 64.
std::string SafeFileName(std::string_view received, const std::filesystem::path& folder, int number) {
  std::string name;
  for (char c : received) name += Kept(c) ? c : '_';
  while (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.erase(0, 1);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.size() > kLongestName) name.resize(kLongestName);
  if (name.empty()) name = "transfer-" + std::to_string(number);
  std::error_code ec;
  std::string candidate = name;
  // exists() follows links and misses a dangling one, hence the second test.
  for (int k = 1; std::filesystem::exists(folder / candidate, ec) || std::filesystem::is_symlink(folder / candidate, ec); ++k)
    candidate = name + "." + std::to_string(k);
  return candidate;
}

TransferRelay::~TransferRelay() {
  rx_.Stop();
  if (master_ >= 0) close(master_);
}

bool TransferRelay::Start(const std::filesystem::path& folder, const std::string& fileName, int messagesFd,
                          std::string& reason) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    reason = std::string("no pseudo-terminal for rx: ") + std::strerror(errno);
    return false;
  }
  const int slave = open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave < 0) {
    reason = std::string("no pseudo-terminal for rx: ") + std::strerror(errno);
    return false;
  }
  // Raw mode must be set before rx starts: otherwise the terminal would echo bytes, translate line
  // ends and act on control bytes inside the data.
  termios t{};
  tcgetattr(slave, &t);
  cfmakeraw(&t);
  tcsetattr(slave, TCSANOW, &t);
  // Pump reads until nothing is left, so a blocking master would hang it.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  const bool started = rx_.Start({"rx", fileName}, slave, folder.string(), messagesFd);
  // While this copy stayed open, reading the master would not give EIO after rx has ended.
  close(slave);
  if (!started) {
    reason = std::string("rx could not be started: ") + std::strerror(errno);
    return false;
  }
  return true;
}

void TransferRelay::FromProgram(std::string_view bytes) {
  for (char c : bytes) {
    if (ended_) {
      held_ += c;
      continue;
    }
    // Bytes inside a block are counted, not examined, so a data byte of 4 or 24 does not end the
    // transfer. SOH leaves 131 to come; the byte after those is judged as a control byte again.
    if (blockLeft_ > 0) {
      --blockLeft_;
    } else if (c == kSoh) {
      blockLeft_ = kBlockBytes - 1;
      ++blocks_;
      log("relay: block " + std::to_string(blocks_) + " to rx");
    } else if (c == kEot || c == kCan) {
      // Takes effect from the next byte: the EOT or CAN itself still goes to rx below.
      ended_ = true;
      cancelled_ = c == kCan;
      log(c == kEot ? "relay: EOT after " + std::to_string(blocks_) + " block(s)" : "relay: CAN from the program");
    } else {
      log("relay: stray byte " + std::to_string(static_cast<unsigned char>(c)));
    }
    toRx_ += c;
  }
}

std::string TransferRelay::Pump(std::int64_t nowMs) {
  std::string out;
  if (master_ < 0) return out;
  if (startedAt_ < 0) startedAt_ = nowMs;
  if (ended_ && endedAt_ < 0) endedAt_ = nowMs;
  const bool turnedAround = rxSpokeAt_ < 0 || nowMs - rxSpokeAt_ >= kLineTurnaroundMs;
  while (turnedAround && !toRx_.empty()) {
    const ssize_t n = write(master_, toRx_.data(), toRx_.size());
    if (n <= 0) break;
    toRx_.erase(0, static_cast<std::size_t>(n));
  }
  char buf[4096];
  for (;;) {
    const ssize_t n = read(master_, buf, sizeof buf);
    if (n > 0) {
      rxSpokeAt_ = nowMs;
      std::string shown;
      for (ssize_t k = 0; k < n && k < 8; ++k) shown += " " + std::to_string(static_cast<unsigned char>(buf[k]));
      // Once the program has cancelled, it has left the transfer and is
      // back in the host's dialogue: what rx says now (the CANs it writes
      // when it is stopped, which its own flush does not always catch)
      // would reach the program as the host cancelling its next transfer.
      if (cancelled_) {
        log("relay: rx sent after the program's CAN, not passed on:" + shown);
        continue;
      }
      out.append(buf, static_cast<std::size_t>(n));
      log("relay: rx sent" + shown);
      continue;
    }
    // EIO: rx has ended and closed its end; EAGAIN: nothing more for now.
    if (n < 0 && errno == EIO && !rx_.Running()) drained_ = true;
    break;
  }
  if (!rx_.Running() && !drained_) {
    // rx has ended: what it wrote last is still to be read, or nothing is.
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0 || (p.revents & POLLIN) == 0) drained_ = true;
  }
  if ((cancelled_ && nowMs - endedAt_ >= kCancelGraceMs) || nowMs - startedAt_ >= kLongestTransferMs)
    rx_.Stop();
  return out;
}

int TransferRelay::WaitMs(std::int64_t nowMs, int most) const {
  if (toRx_.empty() || rxSpokeAt_ < 0) return most;
  const std::int64_t left = rxSpokeAt_ + kLineTurnaroundMs - nowMs;
  return static_cast<int>(std::clamp<std::int64_t>(left, 0, most));
}

bool TransferRelay::Done() { return master_ >= 0 && !rx_.Running() && drained_; }

// Empties the store, but ended_ stays set, so later bytes are held too.
std::string TransferRelay::TakeHeld() {
  std::string h;
  h.swap(held_);
  return h;
}

}  // namespace vantrel::host
