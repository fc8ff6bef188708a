// The host's answers to the block transfer, any bytes at any pace: the
// sender ends (sent, cancelled, or given up) without a crash, every write it
// puts on the line is a whole 132-byte block with its number, complement and
// checksum, or a single EOT or CAN, and it never runs on without end.
#include <cstdint>

#include "fuzz/support.h"
#include "modem/send_file.h"
#include "platform/fakes.h"

namespace {

class NoKeys : public vantrel::Keyboard {
 public:
  vantrel::Key Poll() override { return vantrel::Key::None(); }
};

class NoScreen : public vantrel::TransferSink {
 public:
  void Show(vantrel::TransferPlace, std::string_view, int) override {}
};

// One write of the sender: a single EOT or CAN, or a whole block: SOH, the
// block number and its complement, 128 data bytes and their checksum.
bool WholeBlockOrControl(std::string_view sent) {
  using namespace vantrel;
  if (sent.size() == 1)
    return static_cast<unsigned char>(sent[0]) == xmodem::kEot || static_cast<unsigned char>(sent[0]) == xmodem::kCan;
  if (sent.size() != xmodem::kBlockBytes || static_cast<unsigned char>(sent[0]) != xmodem::kSoh) return false;
  if (static_cast<unsigned char>(sent[1]) + static_cast<unsigned char>(sent[2]) != 255) return false;
  unsigned sum = 0;
  for (std::size_t i = 3; i < 3 + xmodem::kDataBytes; ++i) sum += static_cast<unsigned char>(sent[i]);
  return static_cast<unsigned char>(sent[xmodem::kBlockBytes - 1]) == sum % 256;
}

// The host's end of the line: it says the next few bytes of the input
// whenever the sender waits for an answer and nothing is there, and checks
// every write of the sender.
class HostLine : public vantrel::FakeSerialPort {
 public:
  explicit HostLine(std::string_view answers) : answers_(answers) {}
  bool WaitForInput(int ms) override {
    if (input.empty() && !answers_.empty()) {
      const std::size_t n = std::min<std::size_t>(answers_.size(), 1 + (++waits_ % 3));
      Feed(answers_.substr(0, n));
      answers_.remove_prefix(n);
    }
    return FakeSerialPort::WaitForInput(ms);
  }
  vantrel::SerialError Write(std::string_view bytes) override {
    if (++writes_ > 100000) __builtin_trap();  // a sender that never stops
    if (!WholeBlockOrControl(bytes)) __builtin_trap();
    return FakeSerialPort::Write(bytes);
  }

 private:
  std::string_view answers_;
  int waits_ = 0;
  int writes_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel;
  if (size < 2) return 0;
  // The first byte picks the file's length; the rest is what the host says,
  // a few bytes at a time whenever the sender waits for it.  The sender
  // throws away what came before it starts, so nothing is said before.
  const std::size_t fileSize = static_cast<std::size_t>(data[0]) * 7;
  const std::string file(fileSize, 'R');
  const auto path = fuzz::ScratchFile(file, "12345678.9XT");

  HostLine port(fuzz::AsText(data + 1, size - 1));
  port.Open(1, 2400);
  ManualClock clock;
  clock.stepPerRead = 250;  // a quarter second passes at every look at the clock
  NoKeys keys;
  NoScreen screen;
  (void)SendFile(path, TransferDevices{port, clock, keys, screen});
  return 0;
}
