// The real serial port.  See serial_port.h.
#include "platform/serial_port.h"

namespace vantrel {
namespace {

// Stands in until the termios back-end is built: every port is unavailable.
class NoSerialPort : public SerialPort {
 public:
  SerialError Open(int, int) override { return SerialError::kUnavailable; }
  void Close() override {}
  bool IsOpen() const override { return false; }
  SerialError Write(std::string_view) override { return SerialError::kOther; }
  SerialError Read(std::string&, std::size_t) override { return SerialError::kOther; }
  ModemLines Lines() override { return {}; }
  std::string DeviceName() const override { return {}; }
};

}  // namespace

std::unique_ptr<SerialPort> MakeSerialPort(const std::string&) {
  return std::make_unique<NoSerialPort>();
}

}  // namespace vantrel
