// A modem call in virtual time: a scripted Hayes modem and service-bureau
// host behind the fake serial port, a keyboard that moves the clock on at
// every poll and types its keys when the screen is ready for them, and the
// program in a temporary working folder with a transmission file, its return
// file and a VANTREL.INI.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/program.h"
#include "platform/fakes.h"
#include "tests/support/fixtures.h"

namespace vantrel::testing {

// What the program wrote, and when (virtual milliseconds).
struct Sent {
  std::int64_t ms;
  std::string text;
};

class ScriptedModem {
 public:
  explicit ScriptedModem(FakeSerialPort& port, ManualClock& clock);

  // --- the modem ---
  // The set-up line ("AT X4 ...") answered with "OK": 1 the first one, 2 only
  // the second, ...; ATZ is answered with "OK" when atzOk.
  int okOnSetUpLine = 1;
  bool atzOk = true;
  // The answer to ATI, or empty for none; repeated for every ATI.
  std::string identity = "Hayes Smartmodem 2400\r\n";
  // One entry per dial: "BUSY", "NO CARRIER", "CONNECT 2400" or "" (no
  // answer); the last one repeats.
  std::vector<std::string> dialResults = {"CONNECT 2400"};
  // When the result comes after the dial command: the program pauses three
  // seconds after dialling, so 1000 arrives inside that pause.
  std::int64_t dialResultMs = 5000;
  // When any other answer comes after what it answers.
  std::int64_t answerMs = 300;

  // --- the host ---
  // The text after which the host starts a transfer (the phone pair and CR).
  std::string transferCue;
  // Per transfer: true when the host cancels it with CAN instead of asking
  // for the first block.
  std::vector<bool> cancelTransfer = {false, false};

  // --- what happened ---
  std::vector<Sent> sent;       // every write
  std::vector<std::string> files;  // data of each transfer that ended with EOT
  int dials = 0;
  int setUpLines = 0;
  int identityQuestions = 0;
  int hangUps = 0;  // "ATH0" lines
  bool connected = false;
  std::int64_t connectedAtMs = -1;

  // Everything written, in one text.
  std::string Written() const;
  // Hands out what is due by now.
  void Pump();

 private:
  void OnWrite(std::string_view bytes);
  void Answer(std::string text, std::int64_t afterMs);
  void Command(const std::string& line);
  void HostBytes(std::string_view bytes);

  FakeSerialPort& port_;
  ManualClock& clock_;
  std::deque<std::pair<std::int64_t, std::string>> due_;
  std::string line_;       // modem command being received
  std::string afterCue_;   // host text since the last transfer
  bool receiving_ = false;
  int transfer_ = 0;
  std::string block_;
  std::string data_;
};

// A keyboard that moves the clock on by `stepMs` at every poll (and by the
// time asked at every rest), lets the modem hand out its answers, and types
// each key once its condition holds; a key typed while the program rests
// waits to be read, as typed-ahead keys do.
class CallKeyboard : public Keyboard {
 public:
  CallKeyboard(ManualClock& clock, ScriptedModem& modem) : clock_(clock), modem_(modem) {}
  Key Poll() override;
  void Rest(std::chrono::milliseconds time) override;
  // Keys typed or still to come that nobody has read.
  std::size_t Unread() const { return keys_.size(); }

  // Types `text` (each character a key) once `when` holds (at once when empty).
  CallKeyboard& Type(const std::string& text, std::function<bool()> when = {});
  CallKeyboard& Press(Key k, std::function<bool()> when = {});
  // Run at every poll (to watch the screen).
  std::function<void()> onPoll;

  std::int64_t stepMs = 100;
  long polls = 0;
  long pollLimit = 200'000;  // a call that never ends fails the test

 private:
  void Pass(std::int64_t ms);

  ManualClock& clock_;
  ScriptedModem& modem_;
  std::deque<std::pair<Key, std::function<bool()>>> keys_;
};

struct CallRig {
  CallRig();
  FakePlatform fake;
  TempFolder folder;
  ScriptedModem modem{fake.serial, fake.clock};
  CallKeyboard keyboard{fake.clock, modem};
  std::unique_ptr<Program> program;

  Program& p() { return *program; }
  std::string Row(int row, int from = 1, int to = 80) const {
    return fake.screen.RowText(row, from, to);
  }
  bool Shows(int row, int col, const std::string& text) const {
    return Row(row, col, col + static_cast<int>(text.size()) - 1) == text;
  }
  // Types the ten customer details (phones as given) and Enter after each.
  void TypeDetails(const std::string& day = "(555) 123-4567", const std::string& night = "",
                   const std::string& card = "4111-1111", const std::string& expiry = "12/91");
  // Answers the port question with `digit` (Enter after it).
  void TypePort(const std::string& digit = "1");
  // The settings file, mode 0600.
  void WriteSettings(const std::string& text);

  static constexpr const char* kXmit = "12345678.9XT";
  static constexpr const char* kReturn = "12345678.9RT";
  static constexpr const char* kCustomer = "12345678.9CL";
  static constexpr const char* kLogin1 = "abcde fghi";
  static constexpr const char* kLogin2 = "xyz";
  std::string xmitBytes;
};

}  // namespace vantrel::testing
