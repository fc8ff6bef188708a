// The serial-port double.  See fakes_serial.h.
#include "platform/fakes_serial.h"

namespace vantrel {

SerialError FakeSerialPort::Open(int comNumber, int speed) {
  ++opens;
  com = comNumber;  // the device named in messages is the one asked for
  if (comNumber == unavailableCom) return SerialError::kUnavailable;
  open = true;
  baud = speed;
  return SerialError::kNone;
}

SerialError FakeSerialPort::Write(std::string_view bytes) {
  if (!open) return SerialError::kOther;
  if (failWrite != SerialError::kNone) return failWrite;
  written.append(bytes);
  // Runs after the bytes are recorded, so an answer fed here is ready for the next Read.
  if (onWrite) onWrite(bytes);
  return SerialError::kNone;
}

SerialError FakeSerialPort::Read(std::string& out, std::size_t max) {
  if (!open) return SerialError::kOther;
  if (failRead != SerialError::kNone) return failRead;
  // With 10 bytes waiting and max 4, 4 are appended to out and 6 stay; empty input still returns
  // kNone.
  const std::size_t n = std::min(max, input.size());
  out.append(input, 0, n);
  input.erase(0, n);
  return SerialError::kNone;
}

}  // namespace vantrel
