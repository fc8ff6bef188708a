// The modem call.  See modem_call.h.
//
// The call is one object that walks the steps of a call in order.  Every
// serial-port failure is thrown as a PortFault from the port wrappers and
// caught by the call's error handler, which shows the failure and goes back
// to the port question or ends the call.  The customer file, the port and
// the tick are owned by guards, so that every way out of the call (also the
// program being ended by a signal, which unwinds through the keyboard poll)
// closes the port, disarms the tick and removes the customer file.
#include "modem/modem_call.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include "core/colours.h"
#include "core/get_entry.h"
#include "core/message_rows.h"
#include "core/program.h"
#include "core/return_file.h"
#include "core/screen_library.h"
#include "modem/customer_details.h"
#include "modem/modem_settings.h"
#include "modem/reply_buffer.h"
#include "modem/send_file.h"
#include "modem/transfer_display.h"

namespace vantrel {
namespace {

struct PortFault {
  SerialError error;
};

// Call state texts, row 24, column 40.
constexpr std::string_view kConnectText = "  CONNECT ";
constexpr std::string_view kBusyText = "   BUSY   ";
constexpr std::string_view kNoCarrierText = "NO CARRIER";
constexpr std::string_view kTimeOutText = " TIME-OUT ";
constexpr std::string_view kLoggingInText = "LOGGING IN";
constexpr std::string_view kXmitRetText = " XMIT RET ";
constexpr std::string_view kReDialingText = "Re-Dialing";
constexpr std::string_view kHangingUpText = "Hanging up";

constexpr std::string_view kSetUpCommand = "AT X4 E1 V1 Q0 M1 S7=30 S0=0\r";
constexpr std::size_t kIdentityLength = 17;
constexpr int kIdentityRetries = 6;
constexpr int kAnswerSeconds = 10;
constexpr int kConnectSeconds = 60;
// How often the wait for the modem's identity looks at the port.
constexpr std::int64_t kIdentityLookMs = 10;
// What one look at the port takes at most: the reply buffer keeps only its
// last 4 KiB anyway, and a port that never stops talking must not hold the
// call in one read.
constexpr std::size_t kMostReadAtOnce = 64 * 1024;

// The modem's result codes that end a dial.
constexpr std::string_view kResultCodes[] = {"CONNECT", "BUSY", "NO CARRIER"};

// The result code that came last in `text`, or an empty text.
std::string LastResultCode(const std::string& text) {
  std::string code;
  std::size_t at = 0;
  for (std::string_view c : kResultCodes) {
    std::size_t pos = text.rfind(c);
    if (pos != std::string::npos && (code.empty() || pos > at)) {
      code = std::string(c);
      at = pos;
    }
  }
  return code;
}

enum class CallEnd { kFinished, kEscaped };

class ModemCall {
 public:
  ModemCall(Program& p, std::string_view xmitName, const ModemSettings& settings,
            const CustomerDetails& details)
      : p_(p), port_(p.io.serial), xmitName_(xmitName), settings_(settings), details_(details) {}

  // Steps from the port question to the log off.  Port failures leave it as
  // PortFault.
  CallEnd FromPortQuestion();

  bool firstSent = false;
  bool secondSent = false;

 private:
  ProgramState& st() { return p_.st; }

  // --- keyboard and time ---
  // The waits of the call that are no keyboard poll (the pauses, the busy
  // delays of the hang-up, the wait for the modem's identity) let time pass
  // without reading a key: what is typed meanwhile stays typed ahead, so
  // that an Escape pressed while the call logs in is seen by the block
  // transfer that follows, and keys the call never reads are left for the
  // main menu.
  void Rest(std::int64_t mostMs) {
    p_.io.display.Present(p_.io.screen);
    // Wake for the next whole second at the latest, to count it.
    const std::int64_t sinceTick = p_.io.clock.MonotonicMs() - st().LastTickMs;
    const std::int64_t untilTick = std::clamp<std::int64_t>(1000 - sinceTick, 1, 1000);
    p_.io.keyboard.Rest(std::chrono::milliseconds(std::clamp<std::int64_t>(mostMs, 1, untilTick)));
    CatchUpTicks();
  }
  // A keyboard poll of a wait: one key read, true when it is Escape.
  bool EscapePressed() { return PollKey(p_).Is(keys::kEscape); }
  void DiscardKeys() {
    for (int i = 0; i < 100; ++i) PollKey(p_);
  }
  // Waits until SecondsCounter has grown by more than 2: at least three ticks.
  void Pause() {
    CatchUpTicks();
    const int start = st().SecondsCounter;
    while (st().SecondsCounter - start <= 2) Rest(1000);
  }
  // The block transfer reads the keyboard itself: the seconds it took are
  // counted when it is done, as the tick would have counted them meanwhile.
  void CatchUpTicks() {
    if (st().TickArmed) TickSeconds(p_);
  }
  // The short busy delay between the "+" characters of the hang-up.
  void PlusDelay() {
    const std::int64_t start = p_.io.clock.MonotonicMs();
    for (std::int64_t gone = 0; gone < kPlusDelayMs; gone = p_.io.clock.MonotonicMs() - start)
      Rest(kPlusDelayMs - gone);
  }

  // --- screen ---
  void Show() {
    Colour(p_, colours::kBright);
    PrintAt(p_, 23, 20, std::to_string(st().SecondsCounter) + "  ");
    Colour(p_, colours::kPlain);
  }
  void StateText(std::string_view text) {
    Colour(p_, colours::kBright);
    PrintAt(p_, 24, 40, text);
    Colour(p_, colours::kPlain);
  }

  // --- port ---
  static void Check(SerialError e) {
    if (e != SerialError::kNone) throw PortFault{e};
  }
  void Send(std::string_view text) { Check(port_.Write(text)); }
  void SendLine(std::string_view text) { Send(std::string(text) + "\r\n"); }
  std::string Waiting() {
    std::string got;
    for (;;) {
      const std::size_t before = got.size();
      Check(port_.Read(got));
      if (got.size() == before || got.size() >= kMostReadAtOnce) return got;
    }
  }
  void Discard() { Waiting(); }
  // One file by the block transfer; true when it ended normally.  A port
  // failure inside the transfer goes to the error handler like any other.
  bool SendOneFile(const std::string& name) {
    ScreenTransferSink sink(p_.screen(), p_.io.display);
    TransferResult r = SendFile(p_.PathOf(name), {port_, p_.io.clock, p_.io.keyboard, sink});
    CatchUpTicks();
    if (r.end == TransferEnd::kPortFailed) throw PortFault{r.portError};
    return r.Succeeded();
  }

  // --- the steps ---
  bool AskPort();
  void InitialiseModem();
  CallEnd WaitForOk();
  void AskIdentity();
  void Dial();
  void TakeDialResult() {
    reply_.Replace(carried_);
    carried_.clear();
  }
  CallEnd WaitForConnection();
  void HangUp();
  void LogIn();
  void SendReturn();
  void SendCustomerFile();
  void LogOff();
  CallEnd EscapeWhileWaiting() {
    HangUp();
    DiscardKeys();
    port_.Close();
    return CallEnd::kEscaped;
  }

  Program& p_;
  SerialPort& port_;
  const std::string_view xmitName_;
  const ModemSettings& settings_;
  const CustomerDetails& details_;
  ReplyBuffer reply_;
  std::string carried_;  // a result code that arrived in the pause of a dial
};

bool ModemCall::AskPort() {
  port_.Close();
  PrintAt(p_, 23, 1, "What COM Port is Your Modem Attached to (1/2): ");
  Entry digit{"1", FieldExit::kStay};
  do {
    digit = GetEntry(p_, 23, 48, "12", 1, 1, digit.text);
  } while (digit.exit != FieldExit::kEscape && digit.text.size() != 1);
  if (digit.exit == FieldExit::kEscape) return false;
  st().modem.PortNumber = digit.text[0] - '0';
  return true;
}

void ModemCall::InitialiseModem() {
  PrintAt(p_, 25, 1, "Initializing Modem.");
  SendLine("ATZ\r");
  Pause();
  Pause();
  SendLine(kSetUpCommand);
  Pause();
  reply_.Clear();
  st().SecondsCounter = 0;
}

CallEnd ModemCall::WaitForOk() {
  for (;;) {
    if (EscapePressed()) return EscapeWhileWaiting();
    std::string got = Waiting();
    if (!got.empty()) reply_.Replace(got);
    if (reply_.Contains("OK")) return CallEnd::kFinished;
    if (st().SecondsCounter > kAnswerSeconds) {
      st().SecondsCounter = 0;
      reply_.Clear();
      SendLine(kSetUpCommand);
      Pause();
    }
  }
}

void ModemCall::AskIdentity() {
  reply_.Clear();
  SendLine("ATI\r");
  st().SecondsCounter = 0;
  Pause();
  int retries = 0;
  for (;;) {
    std::string got = Waiting();
    if (!got.empty()) reply_.Replace(got);
    if (reply_.size() >= kIdentityLength) return;
    if (st().SecondsCounter > kAnswerSeconds) {
      st().SecondsCounter = 0;
      if (retries == kIdentityRetries) {
        // Six repeats unanswered: the call goes on at 1200 baud.
        reply_.Clear();
        return;
      }
      ++retries;
      SendLine("ATI\r");
      Pause();
    }
    Rest(kIdentityLookMs);
  }
}

void ModemCall::HangUp() {
  StateText(kHangingUpText);
  Pause();
  for (int i = 0; i < 3; ++i) {
    Send("+");
    PlusDelay();
  }
  PlusDelay();
  Pause();
  SendLine("ATH0\r");
  Pause();
  PrintAt(p_, 24, 40, Blanks(10));
}

void ModemCall::Dial() {
  ++st().modem.AttemptCount;
  Colour(p_, colours::kBright);
  PrintAt(p_, 24, 20, std::to_string(st().modem.AttemptCount));
  Colour(p_, colours::kPlain);
  HangUp();
  StateText(kReDialingText);
  // What the hang-up brought ("OK", the end of the last connection) belongs
  // to the last attempt: only what follows the dial command counts.
  Discard();
  SendLine("ATDT " + settings_.hostNumber + "\r");
  Pause();
  // The pause is long enough for a fast modem to answer already: its result
  // code is kept for the wait that follows instead of being thrown away with
  // the rest, or the call would dial again and again past a connection.
  carried_ = LastResultCode(Waiting());
  PrintAt(p_, 24, 40, Blanks(10));
}

CallEnd ModemCall::WaitForConnection() {
  for (;;) {
    Show();
    if (EscapePressed()) return EscapeWhileWaiting();
    reply_.Append(Waiting());
    if (reply_.Contains("CONNECT")) {
      StateText(kConnectText);
      reply_.Clear();
      return CallEnd::kFinished;
    }
    if (reply_.Contains("BUSY") || reply_.Contains("NO CARRIER")) {
      StateText(reply_.Contains("BUSY") ? kBusyText : kNoCarrierText);
      reply_.Clear();
      Dial();
      TakeDialResult();
      st().SecondsCounter = 0;
    } else if (st().SecondsCounter > kConnectSeconds) {
      StateText(kTimeOutText);
      Dial();
      TakeDialResult();
      st().SecondsCounter = 0;
    }
  }
}

void ModemCall::LogIn() {
  StateText(kLoggingInText);
  Pause();
  Show();
  Pause();
  Show();
  Discard();
  Pause();
  Show();
  Send(settings_.hostLogin1 + "\r");
  Pause();
  Show();
  Discard();
  Show();
  Send(settings_.hostLogin2 + "\r");
  Pause();
  Show();
  Discard();
  Pause();
  Show();
  Send("\r");
  Pause();
  Show();
  Discard();
  Pause();
  Show();
  Send("U");
  Pause();
  Show();
  Discard();
}

void ModemCall::SendReturn() {
  StateText(kXmitRetText);
  Pause();
  Show();
  const std::string name = RelatedName(xmitName_, "XT");
  Send(name + "\r");
  Pause();
  Show();
  Send(details_.PhonePair() + "\r");
  Show();
  firstSent = SendOneFile(name);
}

void ModemCall::SendCustomerFile() {
  Discard();
  Show();
  Send("U");
  Show();
  Discard();
  Pause();
  Show();
  const std::string name = RelatedName(xmitName_, "CL");
  SendLine(name);
  Pause();
  Show();
  Send(details_.PhonePair() + "\r");
  Discard();
  secondSent = SendOneFile(name);
}

void ModemCall::LogOff() {
  Discard();
  Colour(p_, colours::kBright);
  PrintAt(p_, 24, 30, "           LOG OFF           ");
  Pause();
  Show();
  Send("G");
  Pause();
  Show();
  Discard();
  Pause();
  Show();
  Send("N");
  Pause();
  Show();
}

CallEnd ModemCall::FromPortQuestion() {
  firstSent = false;
  secondSent = false;
  if (!AskPort()) return CallEnd::kEscaped;
  const int com = st().modem.PortNumber;
  PrintAt(p_, 23, 1, Blanks(70));
  Check(port_.Open(com, 1200));
  InitialiseModem();
  if (WaitForOk() == CallEnd::kEscaped) return CallEnd::kEscaped;
  AskIdentity();
  PrintAt(p_, 25, 1, Blanks(20));
  st().modem.LineSpeed = reply_.Contains("24") ? 2400 : 1200;
  PrintAt(p_, 25, 1, "Pausing.");
  port_.Close();
  Check(port_.Open(com, st().modem.LineSpeed));
  Pause();
  PrintAt(p_, 23, 1, "Seconds this Call:");
  PrintAt(p_, 24, 1, "Attempt Number   :");
  PrintAt(p_, 25, 1, "Press Escape to abort transmission.");
  Dial();
  TakeDialResult();
  st().SecondsCounter = 0;
  if (WaitForConnection() == CallEnd::kEscaped) return CallEnd::kEscaped;
  LogIn();
  SendReturn();
  SendCustomerFile();
  LogOff();
  return CallEnd::kFinished;
}

// The time-out message of a status line; empty for other failures.
std::string TimeOutText(SerialError e) {
  switch (e) {
    case SerialError::kCtsTimeout: return "Clear to Send (CTS) timeout on Port ";
    case SerialError::kDsrTimeout: return "Data Set Ready (DSR) timeout on Port ";
    case SerialError::kDcdTimeout: return "Data Carrier Detect (DCD) timeout on Port ";
    default: return {};
  }
}

// Under a port's message, on row 25: the device VANTREL.INI gives the port
// and the system's reason.
std::string PortDetail(Program& p) {
  const std::string device = p.io.serial.DeviceName();
  const std::string reason = p.io.serial.LastReason();
  if (device.empty()) return reason;
  const std::string key = "com" + std::to_string(p.st.modem.PortNumber) + " = " + device;
  return reason.empty() ? key : key + ": " + reason;
}

// The port error handler.  True when the call goes back to the port
// question, false when it ends.
bool HandlePortFault(Program& p, const PortFault& f, std::string_view reason = {}) {
  const std::string digit = std::to_string(p.st.modem.PortNumber);
  if (f.error == SerialError::kUnavailable || !TimeOutText(f.error).empty()) {
    if (f.error == SerialError::kUnavailable) {
      PrintAt(p, 23, 1, "COM" + digit + " is unavailable on this computer.");
    } else {
      PrintAt(p, 23, 1, Blanks(79));
      PrintAt(p, 23, 1,
              TimeOutText(f.error) + "COM" + digit + " (" + p.io.serial.DeviceName() + ")");
    }
    PrintAt(p, 24, 1, "Touch any key to continue.");
    const std::string detail = PortDetail(p).substr(0, 80);
    if (!detail.empty()) {
      PrintAt(p, 25, 1, Blanks(80));
      PrintAt(p, 25, 1, detail);
    }
    WaitKey(p);
    PrintAt(p, 23, 1, Blanks(50));
    PrintAt(p, 24, 1, Blanks(50));
    if (!detail.empty()) PrintAt(p, 25, 1, Blanks(80));
    return true;
  }
  if (f.error == SerialError::kSettings) {
    // The settings file changed into one that cannot be used since the
    // call began: its message, and the call ends.
    const std::vector<std::string> rows = MessageRows(p.io.serial.LastReason());
    PrintAt(p, 23, 1, Blanks(80));
    PrintAt(p, 23, 1, rows.empty() ? std::string() : rows[0]);
    PrintAt(p, 24, 1, "Touch any key to return to the main menu.");
    if (rows.size() > 1) {
      PrintAt(p, 25, 1, Blanks(80));
      PrintAt(p, 25, 1, rows[1]);
    }
    WaitKey(p);
    for (int row : {23, 24, 25}) PrintAt(p, row, 1, Blanks(80));
    return false;
  }
  PrintAt(p, 12, 1, "An unexpected   F A T A L   Error has occured.");
  // What went wrong, in the system's words where it gave any, on the rows
  // under the message.
  const std::string why = reason.empty() ? p.io.serial.LastReason() : std::string(reason);
  const std::vector<std::string> rows = MessageRows(why, 79);
  for (std::size_t i = 0; i < rows.size() && i < 2; ++i) PrintAt(p, 13 + static_cast<int>(i), 1, rows[i]);
  PrintAt(p, 24, 1, "Touch any key to return to the main menu.");
  WaitKey(p);
  PrintAt(p, 23, 1, Blanks(70));
  PrintAt(p, 24, 1, Blanks(70));
  return false;
}

// A settings file that cannot be used, or a modem setting missing, told
// before the call begins: on row 24 as Continue shows a message, a message
// too long for it beginning on row 23.
void ShowSettingsProblem(Program& p, const std::string& problem) {
  const std::vector<std::string> rows = MessageRows(problem, 79);
  if (rows.size() <= 1) {
    Continue(p, problem);
    return;
  }
  Colour(p, colours::kWarning);
  PrintAt(p, 23, 1, Blanks(79));
  PrintAt(p, 23, 1, rows[0]);
  Continue(p, rows[1]);
  PrintAt(p, 23, 1, Blanks(79));
}

// Closes the port and disarms the tick however the call is left.
struct CallGuard {
  Program& p;
  ~CallGuard() {
    p.io.serial.Close();
    DisarmTick(p);
  }
};

}  // namespace

bool TransmitReturn(Program& p, std::string_view xmitName) {
  ProgramState& st = p.st;
  st.modem = ModemState{};
  Colour(p, colours::kNormal);
  PrintAt(p, 24, 1, Blanks(70));
  PrintAt(p, 25, 1, Blanks(70));

  // The settings are looked at before anything is asked: a call that cannot
  // dial or log in is not worth the customer's details.
  ModemSettings settings;
  if (std::string problem = LoadModemSettings(p.dir, settings); !problem.empty()) {
    ShowSettingsProblem(p, problem);
    return false;
  }
  if (std::string warning = SettingsExposureWarning(p.dir); !warning.empty())
    Continue(p, warning);

  CustomerDetails details;
  CustomerFile customerFile(p.io.files);  // removed on every way out of this function
  const DetailsResult taken = GetCustomerDetails(p, xmitName, details, customerFile);
  if (taken == DetailsResult::kEscaped) return false;
  CallGuard guard{p};
  if (taken == DetailsResult::kFileFailed) {
    HandlePortFault(p, PortFault{SerialError::kOther},
                    "Cannot write the customer file " + RelatedName(xmitName, "CL") + ": " +
                        customerFile.FailReason() + ".");
    return false;
  }

  ArmTick(p);
  ModemCall call(p, xmitName, settings, details);
  for (;;) {
    try {
      call.FromPortQuestion();
      break;
    } catch (const PortFault& f) {
      if (!HandlePortFault(p, f)) break;
    }
  }
  return call.firstSent && call.secondSent;
}

}  // namespace vantrel
