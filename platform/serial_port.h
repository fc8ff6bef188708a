// The serial port a Hayes modem is attached to: COM1 or COM2, raw 8 data
// bits, no parity, 1 stop bit, no character translation.  Reads never wait:
// they return what has arrived.  Which device each COM port is comes from the
// settings file (VANTREL.INI, section [ports], keys com1 and com2; defaults
// /dev/ttyS0 and /dev/ttyS1); a USB modem or a pseudo-terminal works the same.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vantrel {

// The real port (where the device has modem status lines) gives kDsrTimeout
// from Open when data set ready does not come within a second, and
// kCtsTimeout from Write when clear to send does not; carrier detect is only
// reported by Lines().  A device without status lines (a pseudo-terminal)
// never times out on them.
enum class SerialError {
  kNone,
  kUnavailable,   // no such port on this computer
  kCtsTimeout,    // clear to send did not come
  kDsrTimeout,    // data set ready did not come
  kDcdTimeout,    // carrier detect dropped
  kSettings,      // the settings file cannot be used; LastReason() is its message
  kOther,         // any other failure
};

// The modem status lines.  A device without them (a pseudo-terminal) reports
// them all ready.
struct ModemLines {
  bool cts = true;
  bool dsr = true;
  bool dcd = true;
};

class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // Opens COM `com` (1 or 2) at `baud` (1200 or 2400), raw 8N1, without
  // flushing what is already waiting.  Opening an open port reopens it.
  virtual SerialError Open(int com, int baud) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Writes all of `bytes`.
  virtual SerialError Write(std::string_view bytes) = 0;
  // Appends to `out` what has arrived, at most `max` bytes; never waits.
  virtual SerialError Read(std::string& out, std::size_t max = 4096) = 0;
  // Waits at most `timeoutMs` milliseconds for something to arrive; true as
  // soon as a Read would return bytes (or report a failure).  A loop that
  // waits for an answer calls this instead of spinning on Read, so that an
  // answer is taken the moment it comes without keeping a processor busy.
  // (Added for the block transfer; a double that never waits may keep the
  // default, which sends the caller straight to Read.)
  virtual bool WaitForInput(int timeoutMs) {
    (void)timeoutMs;
    return true;
  }
  virtual ModemLines Lines() = 0;
  // The device's name as the system knows it ("/dev/ttyS0"), for messages.
  virtual std::string DeviceName() const = 0;
  // Words of the system's reason for the last failure; empty when unknown.
  virtual std::string LastReason() const { return {}; }
};

// The real serial ports of a working folder: the devices of COM1 and COM2
// come from `workdir`/VANTREL.INI, read anew at every Open.
std::unique_ptr<SerialPort> MakeSerialPort(const std::string& workdir);

}  // namespace vantrel
