// The block transfer as a state machine.  See send_file.h.
//
//   start wait -> send -> answer wait -> send ... -> end
//                              |  ^
//                              v  |
//                            re-send
//
// Every wait can end in "cancelled by the host" (CAN received) or "cancelled
// by us" (Escape, no start, too many re-sends: CAN sent).  Each state is one
// member function that does one step and names the state that follows; a
// wait stays in its state until something decides.
#include "modem/send_file.h"

#include <chrono>
#include <cstdint>
#include <istream>
#include <optional>
#include <sstream>

#include "forms/page_table.h"
#include "platform/read_file.h"

#include "core/colours.h"

namespace vantrel {

std::string BuildBlock(int sequence, std::string_view data) {
  const auto number = static_cast<unsigned char>(sequence % 256);
  std::string block;
  block.reserve(xmodem::kBlockBytes);
  block += static_cast<char>(xmodem::kSoh);
  block += static_cast<char>(number);
  block += static_cast<char>(255 - number);
  block.append(data.substr(0, xmodem::kDataBytes));
  block.resize(3 + xmodem::kDataBytes, '\0');
  unsigned sum = 0;
  for (std::size_t i = 3; i < block.size(); ++i) sum += static_cast<unsigned char>(block[i]);
  block += static_cast<char>(sum % 256);
  return block;
}

namespace {

// How long one look at the port may wait before the keyboard and the answer
// timer are looked at.
constexpr int kPortWaitMs = 20;
// The colours of " verified " step 1, 2, ..., 31 and then start again.
constexpr int kLastColour = 31;

// The status texts are shown on black: only the foregrounds of the named
// colours are taken.
constexpr int kBright = colours::kBright.fg;
constexpr int kNotice = colours::kNotice.fg;
constexpr int kBlinking = colours::kBlinking.fg;

// A block number as the status line shows it: a blank, the digits, a blank.
std::string Number(int n) { return " " + std::to_string(n) + " "; }

class BlockSender {
 public:
  BlockSender(std::istream& file, std::int64_t length, TransferDevices io)
      : file_(file), length_(length), io_(io) {
    result_.blocks = length == 0 ? 1 : static_cast<int>((length + xmodem::kDataBytes - 1) / xmodem::kDataBytes);
  }

  TransferResult Run(bool fileOpened) {
    State state = fileOpened ? State::kBegin : State::kFileUnreadable;
    while (state != State::kFinished) state = Step(state);
    return result_;
  }

 private:
  enum class State {
    kBegin,
    kStartWait,
    kSend,
    kAnswerWait,
    kResend,
    kEnd,
    kCancelledByHost,
    kCancelledByUs,
    kFileUnreadable,
    kPortFailed,
    kFinished,
  };

  State Step(State s) {
    switch (s) {
      case State::kBegin: return Begin();
      case State::kStartWait: return StartWait();
      case State::kSend: return Send();
      case State::kAnswerWait: return AnswerWait();
      case State::kResend: return Resend();
      case State::kEnd: return End();
      case State::kCancelledByHost: return CancelledByHost();
      case State::kCancelledByUs: return CancelledByUs(TransferEnd::kCancelledByUs);
      case State::kFileUnreadable: return CancelledByUs(TransferEnd::kFileUnreadable);
      case State::kPortFailed: return PortFailed();
      case State::kFinished: break;
    }
    return State::kFinished;
  }

  // Builds block 1, says that the host is being linked with, throws away
  // whatever the host sent before and starts the wait for its request.
  State Begin() {
    if (!BuildNext()) return State::kFileUnreadable;
    Show(TransferPlace::kStatus, "Linking With ZELVO Host       ", kBright);
    for (;;) {
      std::string junk;
      if (!ReadPort(junk, 4096)) return State::kPortFailed;
      if (junk.empty()) break;
    }
    abort_ = false;
    timeOuts_ = 0;
    StartTimer();
    return State::kStartWait;
  }

  // The host asks for the first block with NAK; other characters are noise.
  // It has ten answer periods to do so.
  State StartWait() {
    if (EscapePressed()) abort_ = true;
    if (abort_) return State::kCancelledByUs;
    if (io_.port.WaitForInput(kPortWaitMs)) {
      std::string c;
      if (!ReadPort(c, 1)) return State::kPortFailed;
      if (!c.empty()) {
        const auto ch = static_cast<unsigned char>(c[0]);
        if (ch == xmodem::kNak) return State::kSend;
        if (ch == xmodem::kCan) return State::kCancelledByHost;
        return State::kStartWait;
      }
    }
    if (TimerRunOut()) {
      if (timeOuts_ < xmodem::kStartTimeOuts) {
        ++timeOuts_;
        StartTimer();
      } else {
        abort_ = true;
      }
    }
    return State::kStartWait;
  }

  // The block built last goes out; the one after it is built at once, so
  // that it is ready when the answer comes.  The block goes out before the
  // screen says so (and says that the one before was verified): the host's
  // answer never waits for the screen, which shows the same texts in the
  // same order a moment later.
  State Send() {
    current_.swap(next_);
    currentSequence_ = sequence_;
    const bool written = WritePort(current_);
    ShowVerified();
    Show(TransferPlace::kStatus, "Sending Block #" + Number(currentSequence_) + "     ", kBright);
    if (!written) return State::kPortFailed;
    if (covered_ < length_) {
      if (!BuildNext()) return State::kFileUnreadable;
    } else {
      last_ = true;
    }
    abort_ = false;
    timeOuts_ = 0;
    StartTimer();
    return State::kAnswerWait;
  }

  // Only an answer that is exactly one ACK, NAK or CAN counts; anything else
  // (an answer together with other characters too) is ignored, and the block
  // goes out again when the answer time runs out.
  State AnswerWait() {
    if (EscapePressed()) abort_ = true;
    if (abort_) return State::kCancelledByUs;
    if (io_.port.WaitForInput(kPortWaitMs)) {
      std::string r;
      if (!ReadPort(r, 4096)) return State::kPortFailed;
      if (!r.empty()) {
        if (r.size() != 1) return State::kAnswerWait;
        switch (static_cast<unsigned char>(r[0])) {
          case xmodem::kAck:
            retries_ = 0;
            verifiedColour_ = colour_;  // shown once the next block or EOT is out
            colour_ = colour_ == kLastColour ? 1 : colour_ + 1;
            return last_ ? State::kEnd : State::kSend;
          case xmodem::kNak:
            ++retries_;
            return retries_ > xmodem::kRetryLimit ? State::kCancelledByUs : State::kResend;
          case xmodem::kCan:
            return State::kCancelledByHost;
          default:
            return State::kAnswerWait;
        }
      }
    }
    if (TimerRunOut()) {
      if (timeOuts_ < xmodem::kStartTimeOuts) {
        ++timeOuts_;
        return State::kResend;
      }
      return State::kCancelledByUs;
    }
    return State::kAnswerWait;
  }

  State Resend() {
    ++retries_;
    if (retries_ > xmodem::kRetryLimit) return State::kCancelledByUs;
    Show(TransferPlace::kStatus, "Re-sending block..." + Number(currentSequence_), kNotice);
    if (!WritePort(current_)) return State::kPortFailed;
    // The answer wait starts afresh, with its own time-out count.
    abort_ = false;
    timeOuts_ = 0;
    StartTimer();
    return State::kAnswerWait;
  }

  // The host's answer to EOT is not awaited.
  State End() {
    const bool written = WritePort(std::string(1, static_cast<char>(xmodem::kEot)));
    ShowVerified();
    if (!written) return State::kPortFailed;
    Show(TransferPlace::kStatus, "      End Of Xmission     " + std::string(20, ' '), kBright);
    result_.end = TransferEnd::kSent;
    return State::kFinished;
  }

  State CancelledByHost() {
    Show(TransferPlace::kStatus, "Cancelled by ZELVO Host ", kBlinking);
    result_.end = TransferEnd::kCancelledByHost;
    return State::kFinished;
  }

  State CancelledByUs(TransferEnd why) {
    Show(TransferPlace::kStatus, "Cancelled by Vantrel", kBlinking);
    result_.end = why;
    if (!WritePort(std::string(1, static_cast<char>(xmodem::kCan)))) return State::kPortFailed;
    return State::kFinished;
  }

  State PortFailed() {
    result_.end = TransferEnd::kPortFailed;
    return State::kFinished;
  }

  // Builds the next block from the file's next 128-byte record (blocks are
  // built in order, so record n is read right after record n - 1); the part
  // of the record past the end of the file is NULs.  False when the file
  // gives fewer bytes than its length promised.
  bool BuildNext() {
    ++sequence_;
    const std::int64_t start = covered_;
    covered_ += xmodem::kDataBytes;
    const std::int64_t wanted = std::min<std::int64_t>(xmodem::kDataBytes, std::max<std::int64_t>(0, length_ - start));
    char record[xmodem::kDataBytes] = {};
    if (wanted > 0) {
      file_.read(record, wanted);
      if (file_.gcount() != wanted) return false;
    }
    next_ = BuildBlock(sequence_, std::string_view(record, static_cast<std::size_t>(wanted)));
    return true;
  }

  void Show(TransferPlace place, std::string_view text, int fg) { io_.sink.Show(place, text, fg); }
  // " verified " after the status of the block the host acknowledged last,
  // once.
  void ShowVerified() {
    if (verifiedColour_ == 0) return;
    Show(TransferPlace::kAfterStatus, " verified ", verifiedColour_);
    verifiedColour_ = 0;
  }
  void StartTimer() { timerStart_ = io_.clock.MonotonicMs(); }
  bool TimerRunOut() { return io_.clock.MonotonicMs() - timerStart_ >= xmodem::kAnswerMs; }
  // Escape is looked for at every round of a wait, before the port: a host
  // that answers at once would otherwise leave no round in which the key is
  // read, and an Escape typed while the call logged in, or during the
  // transfer, must stop it.  The look does not wait; the port's wait is the
  // round's pause.  Other keys read here are dropped.
  bool EscapePressed() { return io_.keyboard.Wait(std::chrono::milliseconds(0)).Is(keys::kEscape); }

  bool ReadPort(std::string& out, std::size_t max) {
    const SerialError e = io_.port.Read(out, max);
    if (e == SerialError::kNone) return true;
    result_.portError = e;
    return false;
  }
  bool WritePort(std::string_view bytes) {
    const SerialError e = io_.port.Write(bytes);
    if (e == SerialError::kNone) return true;
    result_.portError = e;
    return false;
  }

  std::istream& file_;
  const std::int64_t length_;
  TransferDevices io_;
  TransferResult result_;

  int sequence_ = 0;          // of the block built last, counted from 1
  std::int64_t covered_ = 0;  // file bytes covered by the blocks built so far
  std::string next_;
  std::string current_;       // the block last sent, sent again on demand
  int currentSequence_ = 0;
  bool last_ = false;         // the current block is the file's last
  int retries_ = 0;
  int timeOuts_ = 0;
  bool abort_ = false;
  int colour_ = 1;            // of the next " verified "
  int verifiedColour_ = 0;    // of a " verified " still to show; 0: none
  std::int64_t timerStart_ = 0;
};

}  // namespace

TransferResult SendFile(const std::filesystem::path& file, TransferDevices io) {
  // Only a regular file no larger than a transmission file can be is sent; a
  // FIFO or a device in its place would keep the call waiting or sending.
  const std::optional<std::string> bytes = ReadWholeFile(file, nullptr, TransmissionFileBound());
  std::istringstream in(bytes.value_or(std::string()));
  BlockSender sender(in, bytes ? static_cast<std::int64_t>(bytes->size()) : 0, io);
  return sender.Run(bytes.has_value());
}

}  // namespace vantrel
