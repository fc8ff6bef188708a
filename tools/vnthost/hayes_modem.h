// The simulated Hayes modem: in command mode it echoes what it is sent and
// answers the AT commands the program gives (ATZ, the set-up line, ATI, ATDT,
// ATH0) as its script says; a dial ends in "CONNECT 2400", "BUSY",
// "NO CARRIER" or no answer at all.  Once connected, the bytes go to the
// host until "+++" brings the modem back to command mode or the host ends
// the call.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/vnthost/line_side.h"

namespace vantrel::host {

// What the modem answers.  The counts start again at every ATZ, with which
// each of the program's calls begins, so every call meets the same script.
struct ModemScript {
  // Set-up lines (AT commands other than Z, I, D and H) left unanswered
  // before the modem starts answering them "OK".
  int ignoreSetup = 0;
  // The identity line answered to ATI; none: ATI gets no answer.
  std::optional<std::string> identity = std::string("Hayes Smartmodem 2400 (simulated)");
  // Results of the dials in turn; "" for no answer.  Further dials connect.
  std::vector<std::string> dialResults;
  // How long the modem takes to answer a command, and a dial (a real dial
  // and the handshake after it take longer still).
  int answerDelayMs = 300;
  int dialDelayMs = 5000;
};

class HayesModem {
 public:
  struct Events {
    std::function<void(const std::string& result)> connected;  // the host answered
    std::function<void()> hungUp;                               // ATH0 during a call
    std::function<void(char)> online;                           // a byte for the host
  };

  HayesModem(ModemScript script, LineSide& line, Events events);

  // A byte from the program.
  void Take(char c);
  // The host ended the call: "NO CARRIER", back to command mode.
  void DropCarrier();

  bool Online() const { return online_; }
  bool InCall() const { return inCall_; }
  int Dials() const { return dials_; }  // since the last ATZ
  const std::string& LastConnect() const { return lastConnect_; }

 private:
  void Command(std::string line);
  void Result(const std::string& text, int delayMs);

  ModemScript script_;
  LineSide& line_;
  Events events_;
  bool online_ = false;
  bool inCall_ = false;  // connected, and not yet hung up
  std::string command_;
  int setupLines_ = 0;
  int dials_ = 0;
  int pluses_ = 0;
  int generation_ = 0;  // a dial's answer still on its way is void after a new command
  std::string lastConnect_;
};

}  // namespace vantrel::host
