// What a modem and a host may answer during a whole call, any bytes: the
// call's waits read them into the reply buffer and look for "OK", the
// identity, "CONNECT", "BUSY", "NO CARRIER" and the transfer's answers.  The
// call ends by itself or by Escape, without a crash, with the customer file
// gone and the port closed.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <fstream>
#include <stdexcept>

#include "core/program.h"
#include "fuzz/support.h"
#include "modem/modem_call.h"
#include "platform/fakes.h"

namespace {

struct CallOver : std::runtime_error {
  CallOver() : std::runtime_error("call over") {}
};

// Types the customer details and the port, then only lets time pass; after a
// while it presses Escape at every poll, and at last ends the run.
class FuzzKeyboard : public vantrel::Keyboard {
 public:
  explicit FuzzKeyboard(vantrel::ManualClock& clock) : clock_(clock) {
    for (const char* d : {"john q", "public", "12 main st", "springfield", "il", "62701",
                          "(555) 123-4567", "", "4111-1111", "12/91", "1"}) {
      for (const char* c = d; *c; ++c) keys_.push_back(static_cast<unsigned char>(*c));
      keys_.push_back(13);
    }
  }
  vantrel::Key Poll() override {
    clock_.Advance(200);
    ++polls_;
    if (polls_ > 20000) throw CallOver();
    if (!keys_.empty()) {
      const unsigned char c = keys_.front();
      keys_.pop_front();
      return vantrel::Key::Char(c);
    }
    if (polls_ > 8000) return vantrel::Key::Char(27);
    return vantrel::Key::None();
  }
  void Rest(std::chrono::milliseconds time) override {
    clock_.Advance(std::max<std::int64_t>(time.count(), 1));
    if (++polls_ > 20000) throw CallOver();
  }

 private:
  vantrel::ManualClock& clock_;
  std::deque<unsigned char> keys_;
  long polls_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel;
  const auto dir = fuzz::ScratchFile("", "marker").parent_path();
  {
    std::ofstream(dir / "12345678.9XT", std::ios::binary) << std::string(300, 'X');
    std::ofstream(dir / "12345678.9RT", std::ios::binary) << std::string(66975, ' ');
    std::ofstream(dir / "VANTREL.INI")
        << "[modem]\nhost_number = 555 0100\nhost_login1 = abcde fghi\nhost_login2 = xyz\n";
    ::chmod((dir / "VANTREL.INI").c_str(), 0600);
  }
  FakePlatform fake;
  fake.clock.stepPerRead = 1;
  FuzzKeyboard keys(fake.clock);
  Platform io{fake.screen, fake.display, keys,         fake.clock,
              fake.speaker, fake.shell, fake.printer, fake.serial};
  Program p(io, dir);
  std::string_view replies = fuzz::AsText(data, size);
  fake.serial.onWrite = [&](std::string_view) {
    const std::size_t n = std::min<std::size_t>(replies.size(), 16);
    fake.serial.Feed(replies.substr(0, n));
    replies.remove_prefix(n);
  };
  try {
    TransmitReturn(p, "12345678.9XT");
  } catch (const CallOver&) {
    return 0;  // the fuzzer's own end of a call that went on
  }
  if (std::filesystem::exists(dir / "12345678.9CL")) __builtin_trap();
  if (fake.serial.open) __builtin_trap();
  return 0;
}
