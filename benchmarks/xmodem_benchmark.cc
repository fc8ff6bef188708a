// The block transfer's speed against an independent implementation on the
// same line:
//
//   XmodemSendFileAgainstSx  64 KiB sent by SendFile through the real serial
//                            port on a pseudo-terminal to lrzsz `rx`, and
//                            the same file sent by lrzsz `sx` to `rx` on the
//                            same kind of line, in the same run.  Each is
//                            timed from rx's start until rx has kept the
//                            file (a second of quiet after EOT included for
//                            both); a transfer counts only when rx exits 0.
//                            The benchmark's time is SendFile's mean;
//                            counters give the medians of both and their
//                            ratio.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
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
using vantrel::testing::QuietKeyboard;
using vantrel::testing::NoSink;

constexpr std::size_t kFileBytes = 64 * 1024;
// rx asks for the first block this long after it is started, so that the
// sender is surely listening; both senders get the same start.
constexpr int kReceiverDelayMs = 200;
constexpr int kTransferLimitMs = 120000;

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
    std::string content(kFileBytes, '\0');
    std::mt19937 random(1989);
    for (char& c : content) c = static_cast<char>(random() & 0xff);
    std::ofstream(path / "12345678.9XT", std::ios::binary) << content;
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

// Seconds until rx has kept the file sent by SendFile; negative on failure.
double SendFileToRx(const Folder& folder, const std::string& name) {
  Line line;
  std::ofstream(folder.path / "VANTREL.INI") << "[ports]\ncom1 = " << line.path << "\n";
  auto port = MakeSerialPort(folder.path.string());
  if (port->Open(1, 2400) != SerialError::kNone) return -1;
  SystemClock clock;
  QuietKeyboard keys;
  NoSink sink;
  const auto start = Clock::now();
  host::PeerProcess rx;
  if (!rx.Start({"rx", name}, line.master, (folder.path / "in").string(), -1, kReceiverDelayMs)) return -1;
  const TransferResult r = SendFile(folder.path / "12345678.9XT", {*port, clock, keys, sink});
  const std::optional<int> status = rx.Wait(kTransferLimitMs);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return r.Succeeded() && status == 0 ? seconds : -1;
}

// Seconds until rx has kept the file sent by sx; negative on failure.  sx
// may still wait for rx's answer to EOT: only rx's verdict counts.
double SxToRx(const Folder& folder, const std::string& name) {
  Line line;
  const int slave = open(line.path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios t{};
  tcgetattr(slave, &t);
  cfmakeraw(&t);
  tcsetattr(slave, TCSANOW, &t);
  const auto start = Clock::now();
  host::PeerProcess rx;
  host::PeerProcess sx;
  if (!rx.Start({"rx", name}, line.master, (folder.path / "in").string(), -1, kReceiverDelayMs)) return -1;
  sx.Start({"sx", (folder.path / "12345678.9XT").string()}, slave, folder.path.string());
  close(slave);
  const std::optional<int> status = rx.Wait(kTransferLimitMs);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return status == 0 ? seconds : -1;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void XmodemSendFileAgainstSx(benchmark::State& state) {
  Folder folder;
  std::vector<double> ours, theirs;
  for (auto _ : state) {
    const std::string run = std::to_string(ours.size() + 1);
    const double a = SendFileToRx(folder, "ours" + run);
    const double b = SxToRx(folder, "theirs" + run);
    if (a < 0 || b < 0) {
      state.SkipWithError(a < 0 ? "rx did not accept the file SendFile sent" : "rx did not accept the file sx sent");
      return;
    }
    state.SetIterationTime(a);
    ours.push_back(a);
    theirs.push_back(b);
  }
  // rx now and then stalls for some seconds in the middle of a transfer,
  // whoever sends: the medians compare the two senders, not the stalls.
  state.counters["sendfile_s"] = Median(ours);
  state.counters["sx_s"] = Median(theirs);
  state.counters["ratio"] = Median(ours) / Median(theirs);
  state.SetBytesProcessed(static_cast<std::int64_t>(kFileBytes * ours.size()));
}
BENCHMARK(XmodemSendFileAgainstSx)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
