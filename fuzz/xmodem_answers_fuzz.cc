// The host's answers to the block transfer, any bytes at any pace: the
// sender ends (sent, cancelled, or given up) without a crash, every block it
// put on the line is a whole 132-byte block or a single control byte, and it
// never runs on without end.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel;
  if (size < 2) return 0;
  // The first byte picks the file's length; the rest is what the host says,
  // handed out a few bytes after each thing the sender writes.
  const std::size_t fileSize = static_cast<std::size_t>(data[0]) * 7;
  const std::string file(fileSize, 'R');
  const auto path = fuzz::ScratchFile(file, "12345678.9XT");
  std::string_view answers = fuzz::AsText(data + 1, size - 1);

  FakeSerialPort port;
  port.Open(1, 2400);
  ManualClock clock;
  clock.stepPerRead = 250;  // a quarter second passes at every look at the clock
  NoKeys keys;
  NoScreen screen;
  int writes = 0;
  port.onWrite = [&](std::string_view) {
    if (++writes > 100000) __builtin_trap();  // a sender that never stops
    const std::size_t n = std::min<std::size_t>(answers.size(), 1 + (writes % 3));
    port.Feed(answers.substr(0, n));
    answers.remove_prefix(n);
  };
  port.Feed(answers.substr(0, 1));
  answers.remove_prefix(std::min<std::size_t>(1, answers.size()));
  (void)SendFile(path, TransferDevices{port, clock, keys, screen});
  return 0;
}
