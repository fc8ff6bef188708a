// A serial-port double: it keeps what the program wrote, hands out what a
// test (or a scripted peer reacting to each write) put in its input, and
// fails where a test tells it to.
#pragma once

#include <functional>
#include <string>

#include "platform/serial_port.h"

namespace vantrel {

class FakeSerialPort : public SerialPort {
 public:
  SerialError Open(int com, int baud) override;
  void Close() override { open = false; }
  bool IsOpen() const override { return open; }
  SerialError Write(std::string_view bytes) override;
  SerialError Read(std::string& out, std::size_t max = 4096) override;
  // Never waits: true when something is there to read.
  bool WaitForInput(int) override {
    return !open || failRead != SerialError::kNone || !input.empty();
  }
  ModemLines Lines() override { return lines; }
  std::string DeviceName() const override { return "/dev/fake" + std::to_string(com); }
  std::string LastReason() const override { return reason; }

  // Bytes for the program to read.
  void Feed(std::string_view bytes) { input.append(bytes); }

  bool open = false;
  int com = 0;
  int baud = 0;
  int opens = 0;
  std::string written;  // everything the program wrote, in order
  std::string input;    // what the program reads next
  ModemLines lines;
  // Called after every write with the bytes written: a scripted modem or
  // host answers through Feed.
  std::function<void(std::string_view)> onWrite;

  // Fault injection: Open fails for this COM number; writes fail; reads fail.
  int unavailableCom = 0;
  SerialError failWrite = SerialError::kNone;
  SerialError failRead = SerialError::kNone;
  std::string reason;  // the system's words for the failures above
};

}  // namespace vantrel
