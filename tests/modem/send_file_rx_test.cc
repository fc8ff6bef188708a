// SendFile through the real serial port to an independent receiver: Debian's
// lrzsz `rx` in checksum mode on the far end of a pseudo-terminal.  The file
// must arrive byte for byte, filled up with NULs to a whole number of blocks,
// and rx must accept it (exit status 0).
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "modem/send_file.h"
#include "platform/real_platform.h"
#include "tests/support/fixtures.h"
#include "tests/support/transfer_doubles.h"
#include "tools/vnthost/transfer_relay.h"

namespace vantrel {
namespace {

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The far end of the line: rx behind the simulator's relay, which hands rx
// the sender's bytes no sooner than a line's turnaround after rx last
// answered.  rx throws its input away right after each answer it gives;
// straight on a pseudo-terminal, the EOT that SendFile sends the moment the
// last ACK arrives (and never again) could reach rx before that and be
// lost, which no telephone line answers fast enough to do.
class FarEnd {
 public:
  // rx starts a moment later, once SendFile waits for its first request.
  FarEnd(int master, std::filesystem::path folder)
      : master_(master), thread_([this, folder = std::move(folder)] { Run(folder); }) {}
  ~FarEnd() {
    stop_ = true;
    thread_.join();
    close(master_);
  }
  // rx's exit status once it has ended; nullopt when it has not within `ms`.
  std::optional<int> Wait(int ms) {
    for (int waited = 0; !ended_ && waited < ms; waited += 10)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!ended_) return std::nullopt;
    return status_.load();
  }

 private:
  void Run(const std::filesystem::path& folder) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::string reason;
    if (!relay_.Start(folder, "12345678.9XT", -1, reason)) {
      ADD_FAILURE() << reason;
      return;
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    while (!stop_ && !relay_.Done()) {
      const std::int64_t now = NowMs();
      pollfd fds[2] = {{master_, POLLIN, 0}, {relay_.ReceiverFd(), POLLIN, 0}};
      poll(fds, 2, relay_.WaitMs(now, 10));
      char buf[4096];
      for (ssize_t n; (n = read(master_, buf, sizeof buf)) > 0;)
        relay_.FromProgram(std::string_view(buf, static_cast<std::size_t>(n)));
      const std::string answer = relay_.Pump(NowMs());
      if (!answer.empty()) {
        EXPECT_EQ(write(master_, answer.data(), answer.size()), ssize_t(answer.size()));
      }
    }
    if (relay_.Done()) {
      status_ = relay_.Status();
      ended_ = true;
    }
  }

  int master_;
  host::TransferRelay relay_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> ended_{false};
  std::atomic<int> status_{-1};
  std::thread thread_;
};

using testing::QuietKeyboard;

class CountingSink : public TransferSink {
 public:
  void Show(TransferPlace, std::string_view text, int) override { verified += text == " verified "; }
  int verified = 0;
};

TEST(SendFileToRxTest, FileArrivesWholeAndFilledToBlocks) {
  for (const std::size_t bytes : {std::size_t{0}, std::size_t{300}, std::size_t{1024}}) {
    SCOPED_TRACE(bytes);
    testing::TempFolder folder;
    const std::filesystem::path received = folder.path() / "in";
    std::filesystem::create_directory(received);
    std::string content(bytes, '\0');
    for (std::size_t i = 0; i < bytes; ++i) content[i] = static_cast<char>((i * 31 + 7) % 256);
    folder.Write("12345678.9XT", content);

    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    folder.Write("VANTREL.INI", std::string("[ports]\ncom1 = ") + ptsname(master) + "\n");

    auto port = MakeSerialPort(folder.path().string());
    ASSERT_EQ(port->Open(1, 2400), SerialError::kNone) << port->LastReason();
    FarEnd rx(master, received);

    SystemClock clock;
    QuietKeyboard keys;
    CountingSink sink;
    const TransferResult r = SendFile(folder.path() / "12345678.9XT", {*port, clock, keys, sink});
    EXPECT_EQ(r.end, TransferEnd::kSent);
    // rx takes a second of quiet after EOT before it keeps the file.
    EXPECT_EQ(rx.Wait(30000), std::optional<int>(0));
    port->Close();

    std::string expected = content;
    expected.resize(bytes == 0 ? 128 : (bytes + 127) / 128 * 128, '\0');
    std::ifstream in(received / "12345678.9XT", std::ios::binary);
    const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, expected);
    EXPECT_EQ(sink.verified, r.blocks);
  }
}

}  // namespace
}  // namespace vantrel
