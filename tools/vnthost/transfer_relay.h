// One block transfer handed to Debian's lrzsz `rx`, the independent
// receiver: rx runs on a pseudo-terminal of its own and the simulator passes
// the bytes between it and the program, so that nothing else is said on the
// line from rx's first NAK until rx has ended.  The program's bytes are
// followed block by block; from its EOT (or CAN) on, whatever else it sends
// is held back: rx waits a second of quiet after EOT before it keeps the
// file, and the program goes on with the host dialogue at once.  The held
// bytes are handed back when rx has ended.  After the program's CAN
// nothing rx says is passed on: the program has left the transfer.
//
// rx throws away what it has been sent right after each answer it gives
// (it flushes its input after an ACK), so a byte that reaches it before
// that flush is lost: the program's EOT, which it sends the moment the last
// block's ACK arrives and never again, would leave rx waiting for it until
// it gives up.  On a telephone line the answer and what follows it never
// cross that fast, so the relay passes the program's bytes to rx no sooner
// than kLineTurnaroundMs after rx last spoke.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "tools/vnthost/peer_process.h"

namespace vantrel::host {

// A file name for what the program called `received`, safe to create in
// `folder`: letters, digits, blanks, ".", "-" and "_" are kept, anything
// else (a "/" above all) becomes "_"; leading dots and blanks go; an empty
// result is "transfer-<number>"; a name already in the folder gets ".1",
// ".2", ... so that nothing received before is overwritten.
std::string SafeFileName(std::string_view received, const std::filesystem::path& folder, int number);

// The least time between rx's answer and the program's next bytes to rx.
inline constexpr std::int64_t kLineTurnaroundMs = 20;

class TransferRelay {
 public:
  TransferRelay() = default;
  TransferRelay(const TransferRelay&) = delete;
  TransferRelay& operator=(const TransferRelay&) = delete;
  ~TransferRelay();

  // Starts `rx fileName` in `folder`; rx's messages go to `messagesFd`
  // (-1: nowhere).  False, with the reason, when it cannot be started.
  bool Start(const std::filesystem::path& folder, const std::string& fileName, int messagesFd,
             std::string& reason);
  // Bytes from the program.
  void FromProgram(std::string_view bytes);
  // Passes waiting bytes to rx and returns what rx sent for the program.
  std::string Pump(std::int64_t nowMs);
  // How long until Pump has bytes of the program to pass on (at most
  // `most`); `most` when none wait.
  int WaitMs(std::int64_t nowMs, int most) const;
  // The descriptor to wait on for rx's output; -1 before the start.
  int ReceiverFd() const { return master_; }
  // True once rx has ended and all it sent has been taken by Pump.
  bool Done();
  // rx's exit status once Done.
  int Status() { return rx_.Status().value_or(-1); }
  // True when the program cancelled the transfer with CAN.
  bool CancelledByProgram() const { return cancelled_; }
  int Blocks() const { return blocks_; }
  // The program's bytes held since its EOT or CAN.
  std::string TakeHeld();
  // Where the relay says what passes (the simulator's verbose log).
  std::function<void(const std::string&)> log = [](const std::string&) {};

 private:
  int master_ = -1;
  PeerProcess rx_;
  bool drained_ = false;
  int blockLeft_ = 0;      // bytes of the block being passed still to come
  bool ended_ = false;     // EOT or CAN passed on
  bool cancelled_ = false;
  int blocks_ = 0;
  std::int64_t endedAt_ = -1;
  std::int64_t startedAt_ = -1;
  std::int64_t rxSpokeAt_ = -1;  // when rx last sent something
  std::string toRx_;
  std::string held_;
};

}  // namespace vantrel::host
