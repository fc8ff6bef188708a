// vnthost: a Hayes modem and the service bureau's host, simulated on a
// pseudo-terminal, so that a whole modem call can be tried without a modem.
// It prints the path of the line's other end (put it into VANTREL.INI,
// [ports] com1 or com2), answers the modem commands as scripted on its
// command line, reads the login dialogue, and hands each upload to lrzsz
// `rx` as the receiver.  What was received is saved in the folder given with
// --save; a short report of each call and transfer goes to standard output.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <signal.h>
#include <stdlib.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/tool_options.h"
#include "tools/vnthost/hayes_modem.h"
#include "tools/vnthost/host_dialogue.h"
#include "tools/vnthost/line_side.h"
#include "tools/vnthost/transfer_relay.h"

namespace vantrel::host {
namespace {

namespace fs = std::filesystem;

// The handler only stores the signal's number; Run looks at it at the top of each pass and leaves
// its loop from there.
volatile sig_atomic_t gStopSignal = 0;
void OnStopSignal(int sig) { gStopSignal = sig; }

// How long after the request for an upload rx is started: the program
// throws away what waits on the line before it listens for rx's first NAK.
constexpr int kReceiverStartMs = 300;

// The monotonic clock keeps due times right when the system's date or time is changed. 12 s and
// 345678901 ns give 12345.
std::int64_t NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

constexpr const char* kUsage =
    "usage: vnthost --save FOLDER [options]\n"
    "  --save FOLDER        where the received files are kept (created when missing)\n"
    "  --dial LIST          results of the dials in turn, separated by commas:\n"
    "                       CONNECT 2400, CONNECT 1200, BUSY, NO CARRIER or - (no answer);\n"
    "                       later dials connect (default: every dial connects); each\n"
    "                       call (from the program's ATZ) starts the list again\n"
    "  --identity TEXT      the modem's answer to ATI (default names a 2400-baud modem)\n"
    "  --no-identity        no answer to ATI\n"
    "  --ignore-setup N     leave the first N set-up lines of each call unanswered\n"
    "  --answer-delay MS    time before a command's answer (default 300)\n"
    "  --dial-delay MS      time before a dial's answer (default 5000)\n"
    "  --cancel N           the host cancels the N-th transfer of each call (repeatable)\n"
    "  --calls N            end after N calls (default 0: serve calls until stopped)\n"
    "  --verbose            log the dialogue (never the login answers) on standard error\n";

struct Options {
  fs::path save;
  ModemScript modem;
  // Compared with the transfer's number within its call, which starts again at 1 for each call.
  std::set<int> cancel;
  int calls = 0;  // 0: until stopped
  bool verbose = false;
};

// std::stoi throws on text without a number and on overflow, and stops quietly at trailing text;
// comparing the used length rejects "12x". Negative numbers are refused too, and out is untouched
// on failure.
bool ParseNumber(const std::string& text, int& out) {
  try {
    std::size_t used = 0;
    const int v = std::stoi(text, &used);
    if (used != text.size() || v < 0) return false;
    out = v;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Gives no options, with error set, at the first fault. A repeated option replaces the earlier
// value, except that --dial appends to its list and --cancel adds to its set.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Advances the loop's own i, so the value is not read again as an option. The next argument is
    // taken as it stands, even when it begins with dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    auto number = [&](int& out) {
      std::string v;
      if (!value(v)) return false;
      if (!ParseNumber(v, out)) {
        error = a + " needs a whole number, not \"" + v + "\"";
        return false;
      }
      return true;
    };
    std::string v;
    int n = 0;
    if (a == "--save") {
      if (!value(v)) return std::nullopt;
      o.save = v;
    } else if (a == "--dial") {
      if (!value(v)) return std::nullopt;
      std::stringstream list(v);
      std::string item;
      // "BUSY, -" becomes BUSY and an empty string, which is how the modem's script writes no
      // answer.
      while (std::getline(list, item, ',')) {
        while (!item.empty() && item.front() == ' ') item.erase(0, 1);
        while (!item.empty() && item.back() == ' ') item.pop_back();
        if (item == "-") item.clear();
        // CONNECT is matched as a prefix, so any speed may follow it; the other two results must
        // match exactly, in capitals.
        if (!item.empty() && item.rfind("CONNECT", 0) != 0 && item != "BUSY" && item != "NO CARRIER") {
          error = "--dial: unknown result \"" + item + "\"";
          return std::nullopt;
        }
        o.modem.dialResults.push_back(item);
      }
    } else if (a == "--identity") {
      if (!value(v)) return std::nullopt;
      o.modem.identity = v;
    } else if (a == "--no-identity") {
      o.modem.identity.reset();
    } else if (a == "--ignore-setup") {
      if (!number(o.modem.ignoreSetup)) return std::nullopt;
    } else if (a == "--answer-delay") {
      if (!number(o.modem.answerDelayMs)) return std::nullopt;
    } else if (a == "--dial-delay") {
      if (!number(o.modem.dialDelayMs)) return std::nullopt;
    } else if (a == "--cancel") {
      if (!number(n)) return std::nullopt;
      o.cancel.insert(n);
    } else if (a == "--calls") {
      if (!number(o.calls)) return std::nullopt;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  if (o.save.empty()) {
    error = "--save FOLDER is missing";
    return std::nullopt;
  }
  return o;
}

// Looks through PATH as a shell would, with a short default when it is unset, so that a missing
// program is reported at the start and not at the first upload.
bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
  return false;
}

// Names as the program sent them, shown without their control characters.
std::string Printable(std::string_view text) {
  std::string out;
  for (unsigned char c : text) out += (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
  return out;
}

// Joins the modem, the host and the transfer on one pseudo-terminal, in a single thread. Bytes
// from the program go to the modem, which passes them to the host once online; while relay_ is
// set, FromProgram gives them to the relay instead. Answers collect in outbox_, and delayed ones
// wait in actions_ until Run finds them due. The actions capture this, so the object must stay in
// place while they are pending.
class Simulator : public LineSide {
 public:
  // The modem and the host receive this object before its later members, such as outbox_ and
  // actions_, exist. That works because their constructors only store what they get; they must not
  // call Send or After.
  explicit Simulator(Options options)
      : options_(std::move(options)),
        modem_(options_.modem, *this,
               {[this](const std::string& r) { Connected(r); }, [this] { EndCall("hung up by the program"); },
                [this](char c) { host_.Take(c); }}),
        host_(*this, {[this](const std::string& name) { Upload(name); }, [this] { LoggedOff(); }}) {}

  ~Simulator() override {
    if (held_ >= 0) close(held_);
    if (master_ >= 0) close(master_);
  }

  // Makes the line; false with a message on standard error.
  bool OpenLine() {
    // O_NOCTTY keeps the line from becoming the simulator's controlling terminal, and O_CLOEXEC
    // keeps it from being inherited by programs it executes.
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
      std::cerr << "vnthost: no pseudo-terminal: " << std::strerror(errno) << "\n";
      return false;
    }
    path_ = ptsname(master_);
    // The simulator keeps the program's end open too, so that the line stays
    // up while the program closes the port and opens it again at the modem's
    // speed; it never reads from it.
    held_ = open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (held_ < 0) {
      std::cerr << "vnthost: cannot open " << path_ << ": " << std::strerror(errno) << "\n";
      return false;
    }
    termios t{};
    tcgetattr(held_, &t);
    // Raw mode turns off echo, line editing, the carriage return and line feed translations and
    // the signal characters, any of which would alter the bytes of a block transfer.
    cfmakeraw(&t);
    tcsetattr(held_, TCSANOW, &t);
    // ReadLine and FlushOutbox loop until a call fails; on a blocking descriptor they would stall
    // the whole simulator.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    return true;
  }
  const std::string& Path() const { return path_; }

  // Each pass runs what is due, writes, moves the transfer on, then sleeps in poll until there is
  // input or the next deadline. The line is read last, so what the program sent is acted on before
  // the next pass.
  int Run() {
    for (;;) {
      if (gStopSignal != 0) {
        Report("vnthost: stopped by signal " + std::to_string(gStopSignal));
        break;
      }
      const std::int64_t now = NowMs();
      RunDueActions(now);
      FlushOutbox();
      // Tested after the due actions, because one of them may have just dropped the relay.
      if (relay_) {
        Send(relay_->Pump(now));
        if (relay_->Done()) TransferEnded();
      }
      // An empty outbox is required too, so that the last bytes of the final call are written
      // before the line closes.
      if (endAt_ >= 0 && now >= endAt_ && outbox_.empty()) break;

      // poll ignores an entry whose descriptor is negative, so without a relay only the line is
      // watched.
      pollfd fds[2] = {{master_, POLLIN, 0}, {relay_ ? relay_->ReceiverFd() : -1, POLLIN, 0}};
      // Asked for only while bytes wait; a line with room is always writable, and poll would
      // return at once on every pass.
      if (!outbox_.empty()) fds[0].events |= POLLOUT;
      // The result is not needed: after a timeout or a signal the next pass checks everything
      // again.
      poll(fds, 2, relay_ ? relay_->WaitMs(now, NextWaitMs(now)) : NextWaitMs(now));
      ReadLine();
    }
    if (relay_) {
      relay_.reset();
      Report("transfer " + std::to_string(transfer_) + ": stopped unfinished");
    }
    Report("vnthost: " + std::to_string(callCount_) + " call(s), " + std::to_string(transfersTotal_) +
           " transfer(s), " + std::to_string(acceptedTotal_) + " received whole");
    return 0;
  }

  // LineSide
  void Send(std::string_view bytes) override {
    // New bytes go behind those still waiting, which keeps their order when the line accepts only
    // part of a write.
    outbox_.append(bytes);
    FlushOutbox();
  }
  void After(int ms, std::function<void()> action) override {
    actions_.push_back({NowMs() + ms, std::move(action)});
  }
  void Log(std::string_view text) override {
    if (options_.verbose) std::cerr << "vnthost: " << text << "\n";
  }

 private:
  struct Action {
    std::int64_t due;
    std::function<void()> run;
  };

  void RunDueActions(std::int64_t now) {
    // An action may add actions: take the due ones out first.
    std::vector<Action> due;
    // Due actions run in the order they were added, not by due time. One added meanwhile with no
    // delay waits for the next pass, for which NextWaitMs then gives 0.
    for (auto it = actions_.begin(); it != actions_.end();) {
      if (it->due <= now) {
        due.push_back(std::move(*it));
        it = actions_.erase(it);
      } else {
        ++it;
      }
    }
    for (Action& a : due) a.run();
  }

  // At most 50 ms. An action due in 20 ms gives 20, and one overdue by 5 ms gives 0; a negative
  // value would make poll wait without limit.
  int NextWaitMs(std::int64_t now) const {
    std::int64_t wait = 50;
    for (const Action& a : actions_) wait = std::min(wait, std::max<std::int64_t>(0, a.due - now));
    return static_cast<int>(wait);
  }

  void FlushOutbox() {
    while (!outbox_.empty()) {
      const ssize_t n = write(master_, outbox_.data(), outbox_.size());
      // Usually the line is full; the rest stays in outbox_ until poll reports room.
      if (n <= 0) break;
      outbox_.erase(0, static_cast<std::size_t>(n));
    }
  }

  void ReadLine() {
    char buf[4096];
    for (;;) {
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) return;
      FromProgram(std::string_view(buf, static_cast<std::size_t>(n)));
    }
  }

  void FromProgram(std::string_view bytes) {
    if (relay_) {
      relay_->FromProgram(bytes);
      return;
    }
    for (char c : bytes) modem_.Take(c);
  }

  // Calls are counted here, so a dial that ends busy or unanswered is not a call. The per-call
  // counts restart; the totals run on.
  void Connected(const std::string& result) {
    ++callCount_;
    transfer_ = 0;
    accepted_ = 0;
    Log("call " + std::to_string(callCount_) + ": " + result);
    host_.Begin();
  }

  // Called by the host dialogue when a transfer is to start. A transfer the host cancels is
  // counted as well, but no relay is made for it.
  void Upload(const std::string& name) {
    ++transfer_;
    ++transfersTotal_;
    const std::string label = "transfer " + std::to_string(transfer_) + " \"" + Printable(name) + "\"";
    if (options_.cancel.count(transfer_) > 0) {
      // Once the program waits for the host's request, the host cancels.
      After(1000, [this, label] {
        // 0x18 is ASCII CAN, the cancel byte of the XMODEM family.
        Send(std::string(1, '\x18'));
        Report(label + ": cancelled by the host as scripted");
        host_.UploadEnded();
      });
      return;
    }
    const std::string saved = SafeFileName(name, options_.save, transfersTotal_);
    // Kept in members because the delayed start and TransferEnded need them after this method has
    // returned.
    savedName_ = saved;
    label_ = label;
    // Made before rx starts, so that FromProgram already sends the program's bytes here and not to
    // the modem.
    relay_ = std::make_unique<TransferRelay>();
    relay_->log = [this](const std::string& text) { Log(text); };
    // rx starts a moment after the request, once the program is waiting for
    // it; what the program sends meanwhile waits for rx.
    After(kReceiverStartMs, [this] {
      std::string reason;
      if (relay_->Start(options_.save, savedName_, options_.verbose ? 2 : -1, reason)) return;
      // The order matters: the held bytes are taken before the relay is destroyed, and passed on
      // after it is gone, or FromProgram would hand them back to it. The host is back at its menu
      // by then to receive them.
      const std::string held = relay_->TakeHeld();
      relay_.reset();
      Report(label_ + ": not received: " + reason);
      host_.UploadEnded();
      FromProgram(held);
    });
  }

  // Run calls this once the relay is done. Exit status 0 from rx is what counts a file as received
  // whole.
  void TransferEnded() {
    const int status = relay_->Status();
    const fs::path file = options_.save / savedName_;
    std::error_code ec;
    if (status == 0) {
      ++accepted_;
      ++acceptedTotal_;
      // The error_code form keeps a failing file_size from throwing in the middle of the report.
      Report(label_ + ": saved as " + file.string() + ", " + std::to_string(fs::file_size(file, ec)) +
             " bytes in " + std::to_string(relay_->Blocks()) + " block(s) sent");
    } else {
      // A file rx rejected is not kept: the folder holds whole files only.
      fs::remove(file, ec);
      Report(label_ + ": rejected by rx (exit status " + std::to_string(status) + ")" +
             (relay_->CancelledByProgram() ? ", cancelled by the program" : ""));
    }
    // Bytes the relay kept back belong to the dialogue after the transfer, so they follow the same
    // order as after a failed start.
    const std::string held = relay_->TakeHeld();
    relay_.reset();
    host_.UploadEnded();
    FromProgram(held);
  }

  void LoggedOff() {
    After(300, [this] {
      // DropCarrier raises no hungUp event, so EndCall is called here. It leaves the dial count
      // and the last CONNECT text in place for the report.
      modem_.DropCarrier();
      EndCall("logged off");
    });
  }

  // Reached from both endings, the program's ATH0 and the host's log-off. Only the lengths of the
  // login answers are shown: 8 and 6 give "login answers of 8 and 6 characters".
  void EndCall(const std::string& how) {
    const auto& logins = host_.LoginLengths();
    std::string loginText = "no login";
    if (!logins.empty()) {
      loginText = "login answers of";
      for (std::size_t k = 0; k < logins.size(); ++k)
        loginText += (k == 0 ? " " : " and ") + std::to_string(logins[k]);
      loginText += " characters";
    }
    Report("call " + std::to_string(callCount_) + ": " + modem_.LastConnect() + " after " +
           std::to_string(modem_.Dials()) + " dial(s); " + loginText + "; " + std::to_string(transfer_) +
           " transfer(s), " + std::to_string(accepted_) + " received whole; " + how);
    // The half second leaves time for the OK to ATH0, which by default comes after 300 ms. With
    // --calls 0 endAt_ stays at -1 and Run goes on.
    if (options_.calls > 0 && callCount_ >= options_.calls) endAt_ = NowMs() + 500;
  }

  // std::endl flushes, so a script reading through a pipe sees each line at once.
  void Report(const std::string& line) { std::cout << line << std::endl; }

  // Must stay ahead of modem_: members are initialised in this order, and modem_ is built from
  // options_.modem.
  Options options_;
  HayesModem modem_;
  HostDialogue host_;
  int master_ = -1;
  int held_ = -1;
  std::string path_;
  std::string outbox_;
  std::vector<Action> actions_;
  // Set from the upload's request until its end; being non-null is what marks a transfer as
  // running.
  std::unique_ptr<TransferRelay> relay_;
  std::string savedName_;
  std::string label_;
  int callCount_ = 0;
  int transfer_ = 0;
  int accepted_ = 0;
  int transfersTotal_ = 0;
  int acceptedTotal_ = 0;
  std::int64_t endAt_ = -1;  // when the simulator ends after its last call
};

}  // namespace
}  // namespace vantrel::host

// Exit status 2 means a wrong command line and 1 a failed preparation. The folder and rx are
// checked before the line is opened, so its path is printed only when uploads can be served.
int main(int argc, char** argv) {
  using namespace vantrel::host;
  // A negative result means neither help nor version was asked for, and the program goes on.
  if (int answered = vantrel::tools::AnswerHelpOrVersion(argc, argv, "vnthost", kUsage); answered >= 0)
    return answered;
  std::string error;
  std::optional<Options> options = ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "vnthost: " << error << "\n" << kUsage;
    return 2;
  }
  // The files received hold returns and card numbers: everything made from
  // here on (the folder, the files rx writes) is its owner's alone.
  umask(077);
  std::error_code ec;
  fs::create_directories(options->save, ec);
  if (!fs::is_directory(options->save, ec)) {
    std::cerr << "vnthost: " << options->save.string() << " is not a folder that can be made\n";
    return 1;
  }
  // Done once the folder exists; the reports then give full paths wherever the simulator was
  // started.
  options->save = fs::absolute(options->save, ec);
  if (!OnPath("rx")) {
    std::cerr << "vnthost: lrzsz's rx is not installed (scripts/deps.sh installs it)\n";
    return 1;
  }

  struct sigaction sa {};
  // The three signals share one handler, so that Run can still report an unfinished transfer and
  // the totals before the program ends.
  sa.sa_handler = OnStopSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGHUP, &sa, nullptr);
  // Writing to a pipe whose reader has gone then fails with an error instead of ending the
  // simulator.
  signal(SIGPIPE, SIG_IGN);

  Simulator sim(std::move(*options));
  if (!sim.OpenLine()) return 1;
  // The path comes first on standard output, alone on its line, so that a script can read it; the
  // hint for people goes to standard error, and only when the output is a terminal.
  std::cout << sim.Path() << std::endl;
  if (isatty(1))
    std::cerr << "vnthost: put \"com1 = " << sim.Path()
              << "\" under [ports] in VANTREL.INI and choose port 1 in \"5) Xmit a Return\"; every call\n"
                 "vnthost: uses this same line, until Ctrl-C.\n";
  return sim.Run();
}
