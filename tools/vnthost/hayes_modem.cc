// The simulated Hayes modem.  See hayes_modem.h.
#include "tools/vnthost/hayes_modem.h"

#include <algorithm>
#include <cctype>

namespace vantrel::host {

namespace {
constexpr int kGuardMs = 1000;  // the quiet after "+++" before "OK"
}

// Nothing is sent here: the line and the callbacks are only stored, so the modem may be built
// while its owner is still under construction. The line must outlive the modem.
HayesModem::HayesModem(ModemScript script, LineSide& line, Events events)
    : script_(std::move(script)), line_(line), events_(std::move(events)) {}

// The text is copied into the action because it is sent only later. Unlike a dial's result, an
// answer queued here is not voided by the next command.
void HayesModem::Result(const std::string& text, int delayMs) {
  line_.After(delayMs, [this, text] { line_.Send("\r\n" + text + "\r\n"); });
}

void HayesModem::Take(char c) {
  if (online_) {
    // "+++" returns to command mode; lone plus signs are the host's.
    if (c == '+') {
      // The first two plus signs are held back, since a third would make them a command and not
      // data.
      if (++pluses_ == 3) {
        pluses_ = 0;
        // inCall_ stays set, so an ATH0 given next still counts as hanging up a call.
        online_ = false;
        line_.Log("modem: +++, back to command mode");
        Result("OK", kGuardMs);
      }
      return;
    }
    // Held plus signs turned out to be data and go ahead of the new byte: "C++x" reaches the host
    // as C, +, +, x.
    for (; pluses_ > 0; --pluses_) events_.online('+');
    events_.online(c);
    return;
  }
  line_.Send(std::string(1, c));  // echo
  if (c == '\r') {
    std::string line;
    line.swap(command_);
    Command(line);
  } else if (c != '\n' && command_.size() < 256) {
    // Beyond 256 characters the input is still echoed but no longer stored.
    command_ += c;
  }
}

void HayesModem::Command(std::string line) {
  for (char& ch : line) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  // Anything before "AT" is skipped, so "xatdt 555" leaves "DT555".
  const std::size_t at = line.find("AT");
  if (at == std::string::npos) return;  // not a command: the modem ignores it
  std::string cmd = line.substr(at + 2);
  cmd.erase(std::remove(cmd.begin(), cmd.end(), ' '), cmd.end());
  ++generation_;

  if (cmd.rfind("Z", 0) == 0) {
    // A reset starts the script again: each call the program makes begins
    // with ATZ and meets the same modem.
    setupLines_ = 0;
    dials_ = 0;
    line_.Log("modem: ATZ");
    Result("OK", script_.answerDelayMs);
  } else if (cmd.rfind("I", 0) == 0) {
    line_.Log("modem: ATI");
    if (script_.identity) Result(*script_.identity + "\r\n\r\nOK", script_.answerDelayMs);
  } else if (cmd.rfind("D", 0) == 0) {
    ++dials_;
    // With the results BUSY and "", the first dial is busy, the second gets no answer and the
    // third connects.
    const std::string result = dials_ <= static_cast<int>(script_.dialResults.size())
                                   ? script_.dialResults[static_cast<std::size_t>(dials_ - 1)]
                                   : std::string("CONNECT 2400");
    line_.Log("modem: dial " + std::to_string(dials_) + " -> " + (result.empty() ? "no answer" : result));
    if (result.empty()) return;
    const int generation = generation_;
    line_.After(script_.dialDelayMs, [this, result, generation] {
      // A command given during the dial has raised generation_, so this result is dropped unsent.
      if (generation != generation_) return;
      line_.Send("\r\n" + result + "\r\n");
      if (result.rfind("CONNECT", 0) == 0) {
        online_ = true;
        inCall_ = true;
        pluses_ = 0;
        lastConnect_ = result;
        // Called last, so whatever the callback sends follows the CONNECT line.
        events_.connected(result);
      }
    });
  } else if (cmd.rfind("H", 0) == 0) {
    line_.Log("modem: ATH0");
    Result("OK", script_.answerDelayMs);
    if (inCall_) {
      inCall_ = false;
      events_.hungUp();
    }
  } else {
    ++setupLines_;
    line_.Log("modem: set-up line " + std::to_string(setupLines_));
    if (setupLines_ > script_.ignoreSetup) Result("OK", script_.answerDelayMs);
  }
}

void HayesModem::DropCarrier() {
  // Voids a dial still pending. No event is raised here; the caller does its own end-of-call work.
  ++generation_;
  online_ = false;
  inCall_ = false;
  pluses_ = 0;
  line_.Send("\r\nNO CARRIER\r\n");
}

}  // namespace vantrel::host
