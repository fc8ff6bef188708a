// The block transfer's speed against an independent implementation on the
// same line:
//
//   XmodemSendFileAgainstSx  1 MiB (8192 blocks) sent by SendFile through
//                            the real serial port on a pseudo-terminal to
//                            lrzsz `rx`, and the same file sent by lrzsz `sx`
//                            to `rx` on the same kind of line, in pairs whose
//                            order alternates.  Each transfer is timed from
//                            rx's start until rx has kept the file, and
//                            counts only when rx exits 0.
//
// Much of a transfer's time is rx's own: its start and the second of quiet
// it waits out after EOT.  That fixed part is measured the same way on a
// transfer of one block, by each sender, and taken off; what is left,
// divided by the blocks, is the turnaround of one block (the block sent,
// rx's answer, the next block), the figure of each sender.
//
// rx flushes its input right after each ACK, so now and then it loses a
// block that arrived early and waits out its alarm (some six seconds) before
// it asks again, whoever sends (it then writes a "Retry" line): one transfer
// of the large file in three or so.  Such a transfer measures rx's alarm,
// not the sender: it is stopped as soon as rx's count of blocks stands
// still (see StallWatch), counted (stalled) and made again.  Counters:
// us_per_block_sendfile and us_per_block_sx (medians), ratio (the median of
// each pair's SendFile over sx), fixed_ms, stalled, failed (transfers rx
// did not keep, made again too).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "modem/send_file.h"
#include "platform/real_platform.h"
#include "platform/serial_port.h"
#include "tests/support/transfer_doubles.h"
#include "tools/vnthost/peer_process.h"

namespace {

namespace fs = std::filesystem;
using namespace vantrel;
using Clock = std::chrono::steady_clock;
using vantrel::testing::NoSink;

constexpr std::size_t kLargeBytes = 1024 * 1024;
constexpr std::size_t kSmallBytes = xmodem::kDataBytes;
// rx asks for the first block this long after it is started, so that the
// sender is surely listening; both senders get the same start.
constexpr int kReceiverDelayMs = 200;
constexpr int kTransferLimitMs = 120000;
// Pairs of the large file and of the one-block file; how often one transfer
// is made again when it stalls.
constexpr int kPairs = 11;
constexpr int kSmallPairs = 3;
constexpr int kTries = 12;
constexpr std::string_view kRetry = "Retry";

struct Line {
  Line() {
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    grantpt(master);
    unlockpt(master);
    path = ptsname(master);
  }
  ~Line() { close(master); }
  int master = -1;
  std::string path;
};

struct Folder {
  Folder() {
    path = fs::temp_directory_path() / ("vnt-xmodem-bench-" + std::to_string(::getpid()));
    fs::create_directories(path / "in");
    std::string content(kLargeBytes, '\0');
    std::mt19937 random(1989);
    for (char& c : content) c = static_cast<char>(random() & 0xff);
    std::ofstream(path / "large.bin", std::ios::binary) << content;
    std::ofstream(path / "small.bin", std::ios::binary) << content.substr(0, kSmallBytes);
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

// Watches rx's messages, a file, for a stall, looking every ten
// milliseconds from a thread of its own (so that neither sender pays for the
// look): rx counts the blocks it received on a line each ("Blocks received:
// 17"), so a count that stops short of the file's blocks for kStallMs, while
// blocks normally come every tenth of a millisecond, is a block lost; a
// "Retry" line (a lost EOT, or a block lost before the first count) is one
// too.
class StallWatch {
 public:
  StallWatch(const fs::path& messages, long blocks)
      : blocks_(blocks), fd_(open(messages.c_str(), O_RDONLY | O_CLOEXEC)), thread_([this] { Run(); }) {}
  ~StallWatch() {
    done_ = true;
    thread_.join();
    if (fd_ >= 0) close(fd_);
  }
  bool Seen() const { return seen_; }

 private:
  void Run() {
    std::string tail;
    char buf[65536];
    long counted = 0;
    Clock::time_point grew = Clock::now();
    while (!done_ && !seen_) {
      for (ssize_t n; fd_ >= 0 && (n = read(fd_, buf, sizeof buf)) > 0;) {
        grew = Clock::now();
        tail.append(buf, static_cast<std::size_t>(n));
        if (tail.find(kRetry) != std::string::npos) seen_ = true;
        const std::size_t at = tail.rfind(kCount);
        if (at != std::string::npos) counted = std::atol(tail.c_str() + at + kCount.size());
        // Enough is kept for a line cut in two by the read.
        tail.erase(0, tail.size() - std::min<std::size_t>(tail.size(), 64));
      }
      if (counted > 0 && counted < blocks_ && Clock::now() - grew > kStallMs) seen_ = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  static constexpr std::string_view kCount = "Blocks received: ";
  static constexpr std::chrono::milliseconds kStallMs{500};
  const long blocks_;
  int fd_;
  std::atomic<bool> done_{false};
  std::atomic<bool> seen_{false};
  std::thread thread_;
};

// The keyboard of SendFile: Escape once rx has stalled, which ends the
// transfer as a person would.
class StallKeyboard : public Keyboard {
 public:
  explicit StallKeyboard(const StallWatch& watch) : watch_(watch) {}
  Key Poll() override { return watch_.Seen() ? Key::Char(keys::kEscape) : Key::None(); }

 private:
  const StallWatch& watch_;
};

// One transfer as rx saw it.
struct Transfer {
  double seconds = 0;
  bool kept = false;     // rx kept the whole file
  bool stalled = false;  // rx wrote a "Retry" line
  std::string said;      // rx's last message, for a transfer that failed
};

// rx on the line's master side, its messages in a file of the folder.
class Receiver {
 public:
  Receiver(const Folder& folder, const std::string& name, const fs::path& file)
      : messages_(folder.path / (name + ".rx.txt")), name_(name), folder_((folder.path / "in").string()) {
    fd_ = open(messages_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const auto bytes = static_cast<long>(fs::file_size(file));
    watch_ = std::make_unique<StallWatch>(messages_, (bytes + xmodem::kDataBytes - 1) / xmodem::kDataBytes);
  }
  ~Receiver() {
    rx_.Stop();
    watch_.reset();
    if (fd_ >= 0) close(fd_);
    std::error_code ec;
    fs::remove(messages_, ec);
    fs::remove(folder_ + "/" + name_, ec);
  }
  const StallWatch& Watch() const { return *watch_; }
  bool Start(int master) { return rx_.Start({"rx", name_}, master, folder_, fd_, kReceiverDelayMs); }
  // Waits for rx's end, or stops it once it has stalled.
  Transfer Finish(Clock::time_point start) {
    std::optional<int> status;
    for (int waited = 0; !(status = rx_.Status()) && !watch_->Seen() && waited < kTransferLimitMs; ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Transfer t;
    t.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    rx_.Stop();
    std::ifstream in(messages_);
    std::stringstream text;
    text << in.rdbuf();
    t.stalled = watch_->Seen() || text.str().find(kRetry) != std::string::npos;
    t.kept = status == 0;
    if (!t.kept) {
      std::string said = text.str();
      std::replace(said.begin(), said.end(), '\r', '\n');
      while (!said.empty() && said.back() == '\n') said.pop_back();
      t.said = "rx exit status " + (status ? std::to_string(*status) : std::string("none (stopped)")) + ": " +
               said.substr(said.rfind('\n') == std::string::npos ? 0 : said.rfind('\n') + 1);
    }
    return t;
  }

 private:
  fs::path messages_;
  std::string name_, folder_;
  int fd_ = -1;
  std::unique_ptr<StallWatch> watch_;
  host::PeerProcess rx_;
};

Transfer SendFileToRx(const Folder& folder, const fs::path& file, const std::string& name) {
  Line line;
  std::ofstream(folder.path / "VANTREL.INI") << "[ports]\ncom1 = " << line.path << "\n";
  auto port = MakeSerialPort(folder.path.string());
  if (port->Open(1, 2400) != SerialError::kNone) return {};
  SystemClock clock;
  NoSink sink;
  Receiver rx(folder, name, file);
  StallKeyboard keys(rx.Watch());
  const auto start = Clock::now();
  if (!rx.Start(line.master)) return {};
  const TransferResult r = SendFile(file, {*port, clock, keys, sink});
  Transfer t = rx.Finish(start);
  t.kept = t.kept && r.Succeeded();
  return t;
}

// sx may still wait for rx's answer to EOT: only rx's verdict counts.
Transfer SxToRx(const Folder& folder, const fs::path& file, const std::string& name) {
  Line line;
  const int slave = open(line.path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios t{};
  tcgetattr(slave, &t);
  cfmakeraw(&t);
  tcsetattr(slave, TCSANOW, &t);
  Receiver rx(folder, name, file);
  host::PeerProcess sx;
  const auto start = Clock::now();
  if (!rx.Start(line.master)) return {};
  sx.Start({"sx", file.string()}, slave, folder.path.string());
  close(slave);
  return rx.Finish(start);
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void XmodemSendFileAgainstSx(benchmark::State& state) {
  Folder folder;
  const fs::path large = folder.path / "large.bin", small = folder.path / "small.bin";
  int run = 0, stalled = 0, failures = 0;
  std::string failure;  // why the last transfer that went wrong did
  bool failed = false;
  // Seconds of a transfer that neither stalled nor failed, made again while
  // it does (a failed one too: rx may have lost what a stall would have
  // brought back); after kTries the benchmark gives up.
  auto clean = [&](bool ours, const fs::path& file) {
    for (int k = 0; k < kTries && !failed; ++k) {
      const std::string name = (ours ? "ours" : "sx") + std::to_string(++run);
      const Transfer t = ours ? SendFileToRx(folder, file, name) : SxToRx(folder, file, name);
      if (t.stalled) {
        ++stalled;
      } else if (!t.kept) {
        ++failures;
        failure = (ours ? "SendFile to rx: " : "sx to rx: ") + t.said;
      } else {
        return t.seconds;
      }
    }
    failed = true;
    return 0.0;
  };
  std::vector<double> ours, theirs, oursSmall, theirsSmall, ratios;
  auto pairs = [&](int count, const fs::path& file, std::vector<double>& a, std::vector<double>& b) {
    for (int k = 0; k < count && !failed; ++k) {
      const bool sxFirst = k % 2 == 1;
      const double first = clean(!sxFirst, file), second = clean(sxFirst, file);
      a.push_back(sxFirst ? second : first);
      b.push_back(sxFirst ? first : second);
    }
  };
  for (auto _ : state) {
    pairs(kSmallPairs, small, oursSmall, theirsSmall);
    pairs(kPairs, large, ours, theirs);
    if (failed) break;
    state.SetIterationTime(Median(ours));
  }
  if (failed) {
    state.SkipWithError(("no transfer in " + std::to_string(kTries) + " tries; last failure: " +
                         (failure.empty() ? std::string("none, every one stalled") : failure))
                            .c_str());
    return;
  }
  constexpr double kBlocks = static_cast<double>(kLargeBytes / xmodem::kDataBytes - 1);
  const double oursFixed = Median(oursSmall), theirsFixed = Median(theirsSmall);
  for (std::size_t k = 0; k < ours.size(); ++k) ratios.push_back((ours[k] - oursFixed) / (theirs[k] - theirsFixed));
  state.counters["us_per_block_sendfile"] = (Median(ours) - oursFixed) * 1e6 / kBlocks;
  state.counters["us_per_block_sx"] = (Median(theirs) - theirsFixed) * 1e6 / kBlocks;
  state.counters["ratio"] = Median(ratios);
  state.counters["fixed_ms"] = oursFixed * 1e3;
  state.counters["fixed_sx_ms"] = theirsFixed * 1e3;
  state.counters["stalled"] = stalled;
  state.counters["failed"] = failures;
  state.SetBytesProcessed(static_cast<std::int64_t>(kLargeBytes * ours.size()));
}
BENCHMARK(XmodemSendFileAgainstSx)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
