// The scripted modem and host, the clock-moving keyboard and the call rig.
// See call_rig.h.
#include "tests/modem/call_rig.h"

#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

namespace vantrel::testing {
namespace {

// ASCII control characters of the block transfer: kSoh opens a block, kEot ends the file, kAck and
// kNak answer a block, kCan cancels.
constexpr char kSoh = 1, kEot = 4, kAck = 6, kNak = 21, kCan = 24;

}  // namespace

ScriptedModem::ScriptedModem(FakeSerialPort& port, ManualClock& clock)
    : port_(port), clock_(clock) {
  // The callback holds this, so the modem must stay at its address for as long as the port can be
  // written to.
  port_.onWrite = [this](std::string_view b) { OnWrite(b); };
}

std::string ScriptedModem::Written() const {
  std::string all;
  for (const auto& s : sent) all += s.text;
  return all;
}

// Looks only at the front of due_, which is enough because Answer keeps the times in rising order.
// An answer that falls due while the port is closed is dropped, not kept for the next opening.
void ScriptedModem::Pump() {
  while (!due_.empty() && due_.front().first <= clock_.ms) {
    const std::string text = due_.front().second;
    due_.pop_front();
    if (!port_.open) continue;
    port_.Feed(text);
    // The switch comes when CONNECT is delivered, not when it is queued, so bytes written between
    // the dial and its result still count as commands. Nothing here clears connected again: a
    // later hang-up goes to HostBytes and does not raise hangUps.
    if (!connected && text.find("CONNECT") != std::string::npos) {
      // From here on the program's bytes go to the host.
      connected = true;
      connectedAtMs = clock_.ms;
    }
  }
}

// An answer never overtakes one queued before it. With a dial result due at 5000, an answer asked
// for at 1000 with a delay of 300 would be due at 1300 and is moved to 5000.
void ScriptedModem::Answer(std::string text, std::int64_t afterMs) {
  std::int64_t at = clock_.ms + afterMs;
  // Answers keep their order.
  if (!due_.empty() && due_.back().first > at) at = due_.back().first;
  due_.emplace_back(at, std::move(text));
}

void ScriptedModem::OnWrite(std::string_view bytes) {
  sent.push_back({clock_.ms, std::string(bytes)});
  if (connected) {
    HostBytes(bytes);
    return;
  }
  // A command may be spread over several writes, so line_ lives on between calls: "+", "+", "+"
  // and "ATH0\r\r\n" make "+++ATH0". The second CR and the LF find line_ empty and run nothing.
  for (char c : bytes) {
    if (c == '\r' || c == '\n') {
      if (!line_.empty()) Command(line_);
      line_.clear();
    } else {
      line_ += c;
    }
  }
}

// A line of nothing but "+" leaves cmd empty and matches no command. Commands not listed here get
// no answer at all.
void ScriptedModem::Command(const std::string& line) {
  // "+" characters of a hang-up come before the command on the same line.
  std::string cmd = line.substr(line.find_first_not_of('+') == std::string::npos
                                    ? line.size()
                                    : line.find_first_not_of('+'));
  if (cmd == "ATZ") {
    if (atzOk) Answer("OK\r\n", answerMs);
  } else if (cmd.rfind("AT X4", 0) == 0) {
    ++setUpLines;
    if (setUpLines >= okOnSetUpLine) Answer("OK\r\n", answerMs);
  } else if (cmd == "ATI") {
    ++identityQuestions;
    if (!identity.empty()) Answer(identity, answerMs);
  } else if (cmd == "ATH0") {
    ++hangUps;
    Answer("OK\r\n", answerMs);
  } else if (cmd.rfind("ATDT", 0) == 0) {
    // dials is still the number of earlier dials here. With {"BUSY", "CONNECT"} the first dial
    // takes entry 0, the second and later ones entry 1. The list must hold at least one entry, as
    // size() - 1 would wrap round.
    const std::string& r = dialResults[std::min<std::size_t>(
        static_cast<std::size_t>(dials), dialResults.size() - 1)];
    ++dials;
    if (!r.empty()) Answer("\r\n" + r + "\r\n", dialResultMs);
  }
}

void ScriptedModem::HostBytes(std::string_view bytes) {
  if (!receiving_) {
    // The text is gathered over writes, so a cue split between two of them is still found. It is
    // cleared at the cue, so the next transfer needs the cue sent anew.
    afterCue_.append(bytes);
    if (!transferCue.empty() && afterCue_.find(transferCue) != std::string::npos) {
      afterCue_.clear();
      // Transfers beyond the end of cancelTransfer are accepted.
      const bool cancel =
          transfer_ < static_cast<int>(cancelTransfer.size()) && cancelTransfer[transfer_];
      ++transfer_;
      if (cancel) {
        Answer(std::string(1, kCan), 1000);
      } else {
        receiving_ = true;
        block_.clear();
        data_.clear();
        Answer(std::string(1, kNak), 1000);
      }
    }
    return;
  }
  // CAN and EOT count only where a block would begin. Inside a block the same values are plain
  // bytes: the fourth block carries number 4, which equals kEot.
  for (char c : bytes) {
    if (block_.empty() && c == kCan) {
      // The program cancelled the transfer: what follows is the dialogue.
      receiving_ = false;
      return;
    }
    if (block_.empty() && c == kEot) {
      files.push_back(data_);
      receiving_ = false;
      Answer(std::string(1, kAck), answerMs);
      return;
    }
    block_ += c;
    // A block is 132 bytes: SOH, the number, its complement, 128 data bytes at 3 to 130 and the
    // checksum at 131. Number 1 goes with 254 to make 255; 128 times 'A' (65) sums to 8320, so the
    // checksum is 128.
    if (block_.size() < 132) continue;
    unsigned sum = 0;
    for (std::size_t i = 3; i < 131; ++i) sum += static_cast<unsigned char>(block_[i]);
    const bool good = block_[0] == kSoh &&
                      static_cast<unsigned char>(block_[1]) + static_cast<unsigned char>(block_[2]) == 255 &&
                      sum % 256 == static_cast<unsigned char>(block_[131]);
    // A bad block is answered with NAK and leaves data_ alone, so the repeat takes its place.
    if (good) data_.append(block_, 3, 128);
    block_.clear();
    Answer(std::string(1, good ? kAck : kNak), answerMs);
  }
}

// Only the first key carries the condition; the others wait behind it in the queue. An empty text
// queues nothing and its condition is dropped.
CallKeyboard& CallKeyboard::Type(const std::string& text, std::function<bool()> when) {
  bool first = true;
  for (char c : text) {
    keys_.emplace_back(Key::Char(static_cast<unsigned char>(c)), first ? when : nullptr);
    first = false;
  }
  return *this;
}

CallKeyboard& CallKeyboard::Press(Key k, std::function<bool()> when) {
  keys_.emplace_back(k, std::move(when));
  return *this;
}

// The order matters: the clock moves, the modem delivers, onPoll looks, and then the front key's
// condition sees the result. Once true, the condition is cleared and not asked again, so the key
// stays typed even if the screen changes.
void CallKeyboard::Pass(std::int64_t ms) {
  if (++polls > pollLimit) throw std::runtime_error("the call did not end");
  clock_.Advance(ms);
  modem_.Pump();
  if (onPoll) onPoll();
  // A key whose moment has come is typed: from then on it waits to be read.
  if (!keys_.empty() && keys_.front().second && keys_.front().second()) keys_.front().second = nullptr;
}

Key CallKeyboard::Poll() {
  Pass(stepMs);
  // Later keys wait for the front one, even when their own conditions already hold.
  if (!keys_.empty() && !keys_.front().second) {
    Key k = keys_.front().first;
    keys_.pop_front();
    return k;
  }
  return Key::None();
}

// A rest of zero still passes 1 ms and counts towards pollLimit, so a loop of empty rests ends
// too.
void CallKeyboard::Rest(std::chrono::milliseconds time) { Pass(std::max<std::int64_t>(time.count(), 1)); }

CallRig::CallRig() {
  fake.clock.stepPerRead = 1;
  // The rig's own keyboard goes in here, so the program's polling is what drives the clock and the
  // modem.
  Platform io{fake.screen, fake.display, keyboard,     fake.clock,
              fake.speaker, fake.shell,  fake.printer, fake.serial};
  program = std::make_unique<Program>(io, folder.path());
  // 300 bytes fill two blocks of 128 and leave 44 for a third, which tests the padding.
  for (int i = 0; i < 300; ++i) xmitBytes += static_cast<char>('A' + i % 26);
  folder.Write(kXmit, xmitBytes);
  folder.Write(kReturn, std::string(66975, ' '));
  WriteSettings(std::string("[modem]\nhost_number = 555 0100\nhost_login1 = ") + kLogin1 +
                "\nhost_login2 = " + kLogin2 + "\n");
  // Fits TypeDetails with its default phones, where the empty night phone becomes the day phone. A
  // test that types other phones must set its own cue.
  modem.transferCue = "(555) 123-4567 & (555) 123-4567\r";
}

// Mode 0600 keeps the warning about settings readable by others from coming up before the first
// question.
void CallRig::WriteSettings(const std::string& text) {
  folder.Write("VANTREL.INI", text);
  ::chmod((folder.path() / "VANTREL.INI").c_str(), 0600);
}

void CallRig::TypeDetails(const std::string& day, const std::string& night,
                          const std::string& card, const std::string& expiry) {
  const std::string details[] = {"john q", "public-smith", "12 main st. #4", "springfield",
                                 "il",     "62701",        day,              night,
                                 card,     expiry};
  for (const auto& d : details) {
    keyboard.Type(d);
    keyboard.Press(Key::Char(13));
  }
}

// The digit waits for the question, so this can be queued before the call starts; Enter follows
// the digit without a condition.
void CallRig::TypePort(const std::string& digit) {
  keyboard.Type(digit, [this] { return Shows(23, 1, "What COM Port"); });
  keyboard.Press(Key::Char(13));
}

}  // namespace vantrel::testing
