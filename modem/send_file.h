// SendFile: sends one file to the service bureau's host over the open serial
// connection with the checksum block transfer (XMODEM).  The host asks for
// the first block with NAK; every 132-byte block (SOH, block number, its
// complement, 128 data bytes, checksum) is answered with ACK, or with NAK to
// have it sent again; EOT ends the file; CAN cancels, from either side.
//
// The transfer decides, a TransferSink shows: the texts of row 24 and their
// colours come out of the transfer as calls on the sink, so the transfer runs
// (and is tested) without a screen.  Time runs on the clock interface's
// monotonic milliseconds and the keyboard is polled for Escape, so tests run
// whole transfers in virtual time.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/devices.h"
#include "platform/keyboard.h"
#include "platform/serial_port.h"

namespace vantrel {

namespace xmodem {
inline constexpr unsigned char kSoh = 1;
inline constexpr unsigned char kEot = 4;
inline constexpr unsigned char kAck = 6;
inline constexpr unsigned char kNak = 21;
inline constexpr unsigned char kCan = 24;
inline constexpr int kDataBytes = 128;
inline constexpr int kBlockBytes = 132;
// How long the sender waits for each answer, and how often that wait may run
// out before the host's request for the first block is given up.
inline constexpr int kAnswerMs = 10000;
inline constexpr int kStartTimeOuts = 9;
// Re-sends of one block: a NAK counts once when it comes and once more when
// the block goes out again, a time-out only at the re-send; past this the
// transfer is cancelled.
inline constexpr int kRetryLimit = 12;
}  // namespace xmodem

// Block `sequence` (counted from 1) of the transfer: its number is the
// sequence modulo 256; `data` (at most 128 bytes) is filled up with NULs.
std::string BuildBlock(int sequence, std::string_view data);

// Where a text of the transfer goes: at the start of its place (row 24,
// column 30), or directly after the text written there last.
enum class TransferPlace { kStatus, kAfterStatus };

class TransferSink {
 public:
  virtual ~TransferSink() = default;
  // Shows `text` in foreground colour `fg` (0-31) on black.
  virtual void Show(TransferPlace place, std::string_view text, int fg) = 0;
};

// How a transfer ended.
enum class TransferEnd {
  kSent,             // every block acknowledged and EOT sent
  kCancelledByHost,  // the host sent CAN
  kCancelledByUs,    // Escape, no start from the host, or too many re-sends (CAN sent)
  kFileUnreadable,   // the file could not be read: nothing of it was sent (CAN sent)
  kPortFailed,       // the serial port failed; `portError` says how
};

struct TransferResult {
  TransferEnd end = TransferEnd::kCancelledByUs;
  SerialError portError = SerialError::kNone;
  int blocks = 0;  // blocks of the file
  bool Succeeded() const { return end == TransferEnd::kSent; }
};

struct TransferDevices {
  SerialPort& port;
  Clock& clock;
  Keyboard& keyboard;  // polled for Escape
  TransferSink& sink;
};

// Sends `file` over the open port.  The file is read in 128-byte records and
// closed again before SendFile returns, on every path.  A failure of the port
// is returned for the caller's error handling; the transfer itself then says
// nothing more on the line.
TransferResult SendFile(const std::filesystem::path& file, TransferDevices io);

}  // namespace vantrel
