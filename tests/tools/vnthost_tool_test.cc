// The host simulator as a process: the program's side of a call is played
// through the real serial port on the simulator's pseudo-terminal, with the
// block transfers by SendFile and lrzsz rx receiving them inside the
// simulator.  Checks the modem's scripted answers, the files saved byte for
// byte, the report, and that a received name cannot leave the folder.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "modem/send_file.h"
#include "platform/real_platform.h"
#include "tests/support/fixtures.h"
#include "tests/support/run_tool.h"
#include "tests/support/transfer_doubles.h"

namespace vantrel {
namespace {

using testing::QuietKeyboard;
using testing::NoSink;

namespace fs = std::filesystem;
using std::chrono::milliseconds;

std::string HostProgram() { return std::string(VANTREL_TEST_TOOLS_DIR) + "/vnthost"; }

// The simulator running with `args`; its report is read from its standard
// output.  With `programsFirst`, the programs in that folder are found
// before those on the path (a stand-in for rx).
class HostProcess {
 public:
  HostProcess(const fs::path& save, std::vector<std::string> args, const fs::path& programsFirst = {}) {
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    args.insert(args.begin(), {HostProgram(), "--save", save.string()});
    const char* path = std::getenv("PATH");
    const std::string searched = programsFirst.string() + ":" + (path ? path : "/usr/bin:/bin");
    pid_ = fork();
    if (pid_ == 0) {
      if (!programsFirst.empty()) setenv("PATH", searched.c_str(), 1);
      dup2(out[1], 1);
      close(out[0]);
      close(out[1]);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(out[1]);
    out_ = out[0];
    path_ = ReadLine(10000);
  }
  ~HostProcess() {
    if (pid_ > 0) testing::EndChild(pid_);
    close(out_);
  }
  // The line's end for the program to open.
  const std::string& path() const { return path_; }

  // The rest of the report once the simulator has ended by itself.
  std::string ReportAtEnd(int ms = 20000) {
    std::string text;
    char buf[4096];
    for (;;) {
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, ms) <= 0) break;
      const ssize_t n = read(out_, buf, sizeof buf);
      if (n <= 0) break;
      text.append(buf, static_cast<std::size_t>(n));
    }
    // A simulator that did not end by itself is stopped.
    int status = 0;
    pid_t ended = 0;
    for (int k = 0; k < 500 && ended == 0; ++k) {
      ended = waitpid(pid_, &status, WNOHANG);
      if (ended == 0) std::this_thread::sleep_for(milliseconds(10));
    }
    if (ended == 0) {
      ADD_FAILURE() << "the simulator did not end after the call";
      status = testing::EndChild(pid_);
      ended = pid_;
    }
    if (ended == pid_) {
      pid_ = -1;
      exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return text;
  }
  int exitStatus = -1;

  // True while the simulator runs.
  bool Running() { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }
  // Stops it as Ctrl-C would and returns the rest of its report.
  std::string Stop() {
    if (pid_ > 0) kill(pid_, SIGINT);
    return ReportAtEnd();
  }

 private:
  // Reads one byte at a time so that nothing after the line end is taken from the pipe; the rest
  // stays there for ReportAtEnd. On a timeout or the end of the output it returns what it has,
  // possibly nothing.
  std::string ReadLine(int ms) {
    std::string line;
    char c;
    while (line.find('\n') == std::string::npos) {
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, ms) <= 0 || read(out_, &c, 1) != 1) break;
      line += c;
    }
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
  }

  // Above 0 only while there is a process still to be stopped and waited for.
  pid_t pid_ = -1;
  int out_ = -1;
  std::string path_;
};

// The program's side of the line: the real serial port on the simulator's
// pseudo-terminal.
class ProgramSide {
 public:
  // The settings file ties com2 to the simulator's pseudo-terminal and is written before the port
  // is made from the same folder. Open then asks for port 2.
  ProgramSide(const testing::TempFolder& folder, const std::string& device) : folder_(folder) {
    folder.Write("VANTREL.INI", "[ports]\ncom2 = " + device + "\n");
    port_ = MakeSerialPort(folder.path().string());
  }
  SerialPort& port() { return *port_; }

  // ASSERT leaves only this function, so the calling test goes on after a failed open.
  void Open(int baud) { ASSERT_EQ(port_->Open(2, baud), SerialError::kNone) << port_->LastReason(); }
  void Write(const std::string& text) { ASSERT_EQ(port_->Write(text), SerialError::kNone); }
  // Reads until what came holds `text`, or `ms` pass; returns what came.
  std::string Await(const std::string& text, int ms = 10000) {
    // Each call starts empty and takes everything that arrives, including bytes after the wanted
    // text, so a later call cannot see them again. A timeout returns the partial text, which is
    // why callers search the result themselves.
    std::string got;
    const auto end = std::chrono::steady_clock::now() + milliseconds(ms);
    while (got.find(text) == std::string::npos && std::chrono::steady_clock::now() < end) {
      // Waiting in steps of 20 ms lets the loop look at the deadline even when the line is silent.
      port_->WaitForInput(20);
      EXPECT_EQ(port_->Read(got), SerialError::kNone);
    }
    return got;
  }
  // Everything that comes within `ms`.
  std::string Gather(int ms) { return Await(std::string(1, '\0') + "never", ms); }

  // The file is read from the test folder under this name. The name the simulator saves under is
  // the one written on the line beforehand, and the two may differ.
  TransferResult Send(const std::string& name) {
    return SendFile(folder_.path() / name, {*port_, clock_, keys_, sink_});
  }

 private:
  // Only a reference, so the folder has to be declared before this object and outlive it.
  const testing::TempFolder& folder_;
  std::unique_ptr<SerialPort> port_;
  SystemClock clock_;
  QuietKeyboard keys_;
  NoSink sink_;
};

// Since 13 is odd, 256 bytes in a row take every byte value once. A content of 300 bytes therefore
// includes all control characters, and a link that changed or dropped one would show in the
// comparison.
std::string Content(std::size_t n, int seed) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 13 + static_cast<std::size_t>(seed)) % 256);
  return s;
}

// The transfer carries whole blocks of 128 bytes, so the saved file is longer than the one sent.
// 300 bytes become (300 + 127) / 128 * 128 = 384, 50 become 128, and an empty text still takes one
// block.
std::string Padded(std::string s) {
  s.resize(s.empty() ? 128 : (s.size() + 127) / 128 * 128, '\0');
  return s;
}

// A missing file reads as an empty string, which cannot equal a Padded text, as that has at least
// 128 bytes.
std::string FileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Dials and logs in as the program does, short of the pauses.
void ConnectAndLogIn(ProgramSide& program) {
  // A failed ASSERT here returns to the test, which then goes on without a login; the first
  // failure reported is the one to look at.
  program.Write("ATDT 5551234\r\n");
  ASSERT_NE(program.Await("CONNECT 2400").find("CONNECT 2400"), std::string::npos);
  // The report gives only the lengths of these two answers: 10 for "alpha beta", counting the
  // blank, and 3 for "xyz".
  program.Write("alpha beta\r");
  program.Write("xyz\r");
  program.Write("\r");
  // A "U" goes before each file name. Callers that send a second file write their own, as this one
  // serves the first only.
  program.Write("U");
  program.Gather(300);
}

// Logs off as the program does: goodbye, then no further session.
void LogOff(ProgramSide& program) {
  program.Write("G");
  program.Gather(300);
  program.Write("N");
}

// One short call as the program makes it: a reset, the dials until the
// connection, the login, and the log off, after which the host hangs up.
void ShortCall(ProgramSide& program) {
  program.Open(2400);
  program.Write("ATZ\r\n");
  ASSERT_NE(program.Await("OK").find("OK"), std::string::npos);
  program.Write("ATDT 5551234\r\n");
  ASSERT_NE(program.Await("BUSY").find("BUSY"), std::string::npos);
  program.Write("ATDT 5551234\r\n");
  ASSERT_NE(program.Await("CONNECT 2400").find("CONNECT 2400"), std::string::npos);
  program.Write("alpha beta\r");
  program.Write("xyz\r");
  program.Write("\r");
  program.Gather(300);
  LogOff(program);
  ASSERT_NE(program.Await("NO CARRIER").find("NO CARRIER"), std::string::npos);
  program.port().Close();
}

TEST(HostSimulatorTest, ServesCallAfterCallOnTheSameLine) {
  // Every call meets the same script on the same line; without --calls the
  // simulator goes on until it is stopped, with --calls N it ends after N.
  struct Case {
    std::vector<std::string> calls;
    bool endsByItself;
  };
  for (const Case& c : {Case{{}, false}, Case{{"--calls", "2"}, true}}) {
    SCOPED_TRACE(c.calls.empty() ? "until stopped" : "--calls 2");
    testing::TempFolder folder;
    std::vector<std::string> args = {"--dial", "BUSY", "--dial-delay", "100", "--answer-delay", "50"};
    args.insert(args.end(), c.calls.begin(), c.calls.end());
    HostProcess host(folder.path() / "in", args);
    ProgramSide program(folder, host.path());
    for (int call = 1; call <= 2; ++call) {
      SCOPED_TRACE(call);
      ShortCall(program);
      if (::testing::Test::HasFatalFailure()) return;
    }
    std::string report;
    if (c.endsByItself) {
      report = host.ReportAtEnd();
      EXPECT_EQ(host.exitStatus, 0);
    } else {
      std::this_thread::sleep_for(milliseconds(1500));
      EXPECT_TRUE(host.Running());
      report = host.Stop();
      EXPECT_NE(report.find("vnthost: stopped by signal"), std::string::npos) << report;
    }
    for (const char* call : {"call 1: CONNECT 2400 after 2 dial(s)", "call 2: CONNECT 2400 after 2 dial(s)"})
      EXPECT_NE(report.find(call), std::string::npos) << report;
    EXPECT_NE(report.find("vnthost: 2 call(s)"), std::string::npos) << report;
  }
}

TEST(HostSimulatorTest, WholeCallSavesBothFilesByteForByte) {
  testing::TempFolder folder;
  const fs::path save = folder.path() / "received";
  HostProcess host(save, {"--calls", "1", "--dial-delay", "200", "--answer-delay", "50"});
  ASSERT_EQ(host.path().rfind("/dev/pts/", 0), 0u) << host.path();
  ProgramSide program(folder, host.path());
  const std::string xt = Content(300, 1);
  const std::string cl = "Jane Q Public\r\n4111111111111111\r\n";
  folder.Write("12345678.9XT", xt);
  folder.Write("12345678.9CL", cl);

  // Modem set-up at 1200 baud, then the line at the speed the modem named.
  program.Open(1200);
  program.Write("ATZ\r\n");
  EXPECT_NE(program.Await("OK").find("OK"), std::string::npos);
  program.Write("AT X4 E1 V1 Q0 M1 S7=30 S0=0\r\n");
  EXPECT_NE(program.Await("OK").find("OK"), std::string::npos);
  program.Write("ATI\r\n");
  const std::string identity = program.Await("OK");
  EXPECT_GE(identity.size(), 17u);
  EXPECT_NE(identity.find("24"), std::string::npos);
  program.port().Close();
  program.Open(2400);
  program.Write("+++");
  program.Write("ATH0\r\n");
  EXPECT_NE(program.Await("OK").find("OK"), std::string::npos);
  ConnectAndLogIn(program);

  // The transmission file, then the customer file; the program goes on at
  // once after each EOT.
  program.Write("12345678.9XT\r");
  program.Write("555-1234 & 555-4321\r");
  EXPECT_EQ(program.Send("12345678.9XT").end, TransferEnd::kSent);
  program.Write("U");
  program.Gather(300);
  program.Write("12345678.9CL\r\n");
  program.Write("555-1234 & 555-4321\r");
  EXPECT_EQ(program.Send("12345678.9CL").end, TransferEnd::kSent);
  LogOff(program);
  EXPECT_NE(program.Await("NO CARRIER").find("NO CARRIER"), std::string::npos);

  const std::string report = host.ReportAtEnd();
  EXPECT_EQ(host.exitStatus, 0);
  EXPECT_EQ(FileText(save / "12345678.9XT"), Padded(xt));
  EXPECT_EQ(FileText(save / "12345678.9CL"), Padded(cl));
  // They hold a return and a card number, and their names an SSN: for
  // their owner's eyes only, in the folder the simulator made.
  struct Private {
    fs::path path;
    unsigned mode;
  };
  for (const Private& f : {Private{save, 0700}, Private{save / "12345678.9XT", 0600},
                           Private{save / "12345678.9CL", 0600}}) {
    struct stat st {};
    ASSERT_EQ(::stat(f.path.c_str(), &st), 0) << f.path;
    EXPECT_EQ(st.st_mode & 0777, f.mode) << f.path;
  }
  EXPECT_NE(report.find("transfer 1 \"12345678.9XT\": saved as " + (save / "12345678.9XT").string() + ", 384 bytes"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("transfer 2 \"12345678.9CL\": saved as"), std::string::npos) << report;
  EXPECT_NE(report.find("CONNECT 2400 after 1 dial(s); login answers of 10 and 3 characters; 2 transfer(s), "
                        "2 received whole; logged off"),
            std::string::npos)
      << report;
  // The login answers and the telephone numbers are not repeated anywhere.
  for (const char* secret : {"alpha", "xyz", "555-"}) EXPECT_EQ(report.find(secret), std::string::npos) << secret;
}

TEST(HostSimulatorTest, ModemAnswersAsScripted) {
  testing::TempFolder folder;
  // Each dial uses up one entry of the --dial list, where "-" stands for no answer; the fourth
  // dial finds the list used up and connects. No call is finished here, so the destructor stops
  // the simulator.
  HostProcess host(folder.path() / "in",
                   {"--ignore-setup", "1", "--identity", "MODEM 1200 V.22", "--dial", "BUSY,NO CARRIER,-",
                    "--dial-delay", "100", "--answer-delay", "50"});
  ProgramSide program(folder, host.path());
  program.Open(1200);

  const std::string setup = "AT X4 E1 V1 Q0 M1 S7=30 S0=0\r\n";
  program.Write(setup);
  EXPECT_EQ(program.Gather(600).find("OK"), std::string::npos);  // the first set-up line is not answered
  program.Write(setup);
  EXPECT_NE(program.Await("OK").find("OK"), std::string::npos);
  program.Write("ATI\r\n");
  const std::string identity = program.Await("OK");
  EXPECT_NE(identity.find("MODEM 1200 V.22"), std::string::npos);
  // The default identity holds "24", as the whole-call test checks, so its absence shows that the
  // given text replaced it.
  EXPECT_EQ(identity.find("24"), std::string::npos);

  struct Dial {
    const char* expected;  // nullptr: no answer
  };
  // The order must follow the --dial list above, with the connection last.
  for (const Dial d : {Dial{"BUSY"}, Dial{"NO CARRIER"}, Dial{nullptr}, Dial{"CONNECT 2400"}}) {
    SCOPED_TRACE(d.expected ? d.expected : "no answer");
    program.Write("+++");
    program.Write("ATH0\r\n");
    program.Await("OK");
    program.Write("ATDT 5551234\r\n");
    // Gather and not Await, because the test must also show that a result did not come; it listens
    // for the full 800 ms.
    const std::string answer = program.Gather(800);
    for (const char* result : {"BUSY", "NO CARRIER", "CONNECT"}) {
      // Compares by prefix, so "CONNECT 2400" counts as CONNECT. With no expected answer, all
      // three results must be absent, and the null pointer is tested before a string is made from
      // it.
      const bool wanted = d.expected && std::string(d.expected).rfind(result, 0) == 0;
      EXPECT_EQ(answer.find(result) != std::string::npos, wanted) << result << " in " << answer;
    }
  }
}

TEST(HostSimulatorTest, HostCancelsTheFirstTransferAndTakesTheSecond) {
  testing::TempFolder folder;
  const fs::path save = folder.path() / "in";
  HostProcess host(save, {"--calls", "1", "--cancel", "1", "--dial-delay", "100", "--answer-delay", "50"});
  ProgramSide program(folder, host.path());
  folder.Write("12345678.9XT", Content(200, 2));
  folder.Write("12345678.9CL", Content(50, 3));
  program.Open(2400);
  ConnectAndLogIn(program);

  program.Write("12345678.9XT\r");
  program.Write("555 & 666\r");
  EXPECT_EQ(program.Send("12345678.9XT").end, TransferEnd::kCancelledByHost);
  program.Write("U");
  program.Gather(300);
  program.Write("12345678.9CL\r\n");
  program.Write("555 & 666\r");
  EXPECT_EQ(program.Send("12345678.9CL").end, TransferEnd::kSent);
  LogOff(program);

  const std::string report = host.ReportAtEnd();
  EXPECT_FALSE(fs::exists(save / "12345678.9XT"));
  EXPECT_EQ(FileText(save / "12345678.9CL"), Padded(Content(50, 3)));
  EXPECT_NE(report.find("transfer 1 \"12345678.9XT\": cancelled by the host as scripted"), std::string::npos)
      << report;
  EXPECT_NE(report.find("2 transfer(s), 1 received whole"), std::string::npos) << report;
}

TEST(HostSimulatorTest, TransferTheProgramCancelsIsNotKept) {
  // The program sends one block and then CAN; what it sends next waits
  // until rx has been stopped, and the call goes on.  rx answers being
  // stopped with a row of CANs, which its own flush throws away only most
  // of the time; the stand-in of the second case always lets them out (for
  // the first file; the second goes to the real rx).  Passed on to the
  // program, they would cancel its next transfer before it began.
  for (const bool standIn : {false, true}) {
    SCOPED_TRACE(standIn ? "an rx that always lets its CANs out when stopped" : "rx");
    testing::TempFolder folder;
    const fs::path programs = folder.path() / "programs";
    if (standIn) {
      fs::create_directories(programs);
      folder.Write("programs/rx",
                   "#!/bin/sh\n"
                   "case \"$1\" in *XT) ;; *) PATH=${PATH#*:} exec rx \"$@\" ;; esac\n"
                   "trap 'printf \"\\030\\030\\030\\030\\030\\030\\030\\030\"; exit 143' TERM\n"
                   "printf '\\025'\n"
                   "head -c 132 > /dev/null\n"
                   "printf '\\006'\n"
                   "while :; do sleep 0.05; done\n");
      fs::permissions(programs / "rx", fs::perms::owner_all);
    }
    const fs::path save = folder.path() / "in";
    HostProcess host(save, {"--calls", "1", "--dial-delay", "100", "--answer-delay", "50"},
                     standIn ? programs : fs::path());
    ProgramSide program(folder, host.path());
    folder.Write("12345678.9CL", Content(40, 5));
    program.Open(2400);
    ConnectAndLogIn(program);

    program.Write("12345678.9XT\r");
    program.Write("1 & 2\r");
    ASSERT_NE(program.Await("\x15").find('\x15'), std::string::npos);
    program.Write(BuildBlock(1, Content(128, 6)));
    ASSERT_NE(program.Await("\x06").find('\x06'), std::string::npos);
    program.Write("\x18");
    program.Write("U");
    program.Write("12345678.9CL\r\n");
    program.Write("1 & 2\r");
    EXPECT_EQ(program.Send("12345678.9CL").end, TransferEnd::kSent);
    LogOff(program);

    const std::string report = host.ReportAtEnd();
    EXPECT_FALSE(fs::exists(save / "12345678.9XT"));
    EXPECT_EQ(FileText(save / "12345678.9CL"), Padded(Content(40, 5)));
    EXPECT_NE(report.find("transfer 1 \"12345678.9XT\": rejected by rx"), std::string::npos) << report;
    EXPECT_NE(report.find("cancelled by the program"), std::string::npos) << report;
    EXPECT_NE(report.find("2 transfer(s), 1 received whole"), std::string::npos) << report;
  }
}

TEST(HostSimulatorTest, ReceivedNameStaysInsideTheFolder) {
  testing::TempFolder folder;
  const fs::path save = folder.path() / "in";
  fs::create_directories(save);
  std::ofstream(save / "taken.XT") << "received earlier";
  HostProcess host(save, {"--calls", "1", "--dial-delay", "100", "--answer-delay", "50"});
  ProgramSide program(folder, host.path());
  folder.Write("data", Content(10, 4));
  program.Open(2400);
  ConnectAndLogIn(program);

  struct Case {
    std::string sent;   // the name the program gives
    std::string saved;  // the file in the folder
  };
  const std::vector<Case> cases = {
      {"../../outside.XT", "_.._outside.XT"},
      {"/etc/passwd", "_etc_passwd"},
      {"taken.XT", "taken.XT.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    if (&c != &cases.front()) {
      program.Write("U");
      program.Gather(300);
    }
    program.Write(c.sent + "\r");
    program.Write("1 & 2\r");
    EXPECT_EQ(program.Send("data").end, TransferEnd::kSent);
  }
  LogOff(program);
  const std::string report = host.ReportAtEnd();
  for (const Case& c : cases) EXPECT_EQ(FileText(save / c.saved), Padded(Content(10, 4))) << c.sent << "\n" << report;
  EXPECT_EQ(FileText(save / "taken.XT"), "received earlier");
  EXPECT_FALSE(fs::exists(folder.path() / "outside.XT"));
  EXPECT_FALSE(fs::exists(fs::path("/outside.XT")));
}

}  // namespace
}  // namespace vantrel
