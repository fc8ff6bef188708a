// The printer's real back-ends: a file, a FIFO standing for a device, print
// commands (also ones that take nothing or never end), and the lpt1 setting
// that chooses among them.
#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "platform/curses_terminal.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "tests/support/temp_folder.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A file that can't be opened reads as an empty string, so a missing output shows up as a failed
// comparison.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& p, std::string_view text) {
  // The temporary stream is closed at the end of this statement, so the text is in the file before
  // a printer reads its settings.
  std::ofstream(p, std::ios::binary) << text;
}

// Returns the first error met. After a failed Write the printer is still closed, but the Write
// error is the one reported. Close's own result counts too: a command's exit status is known only
// once it has ended.
PrinterError PrintJob(Printer& printer, std::string_view bytes) {
  if (PrinterError e = printer.Open(); e != PrinterError::kNone) return e;
  if (PrinterError e = printer.Write(bytes); e != PrinterError::kNone) {
    printer.Close();
    return e;
  }
  return printer.Close();
}

TEST(Printer, WithoutSettingsJobsAreAppendedToPrinterPrn) {
  TempFolder dir;
  ConfiguredPrinter lpt1(dir.path());
  ASSERT_EQ(PrintJob(lpt1, std::string("\x12\r\nfirst\f", 9)), PrinterError::kNone);
  ASSERT_EQ(PrintJob(lpt1, "second"), PrinterError::kNone);
  EXPECT_EQ(Slurp(dir.path() / "PRINTER.PRN"), std::string("\x12\r\nfirst\fsecond", 15));
}

TEST(Printer, TheDestinationIsToldInTheSettingsWords) {
  struct Case {
    std::string setting;  // lpt1, or empty for none
    std::string told;
  };
  TempFolder dir;
  fs::create_directory(dir.path() / "jobs");
  const Case cases[] = {
      {"", "PRINTER.PRN"},
      {"jobs/today.prn", "jobs/today.prn"},
      {(dir.path() / "jobs" / "x.prn").string(), "jobs/x.prn"},
      {"/dev/null", "/dev/null"},
      {"|cat  -u", "|cat -u"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    WriteText(dir.path() / "VANTREL.INI", c.setting.empty() ? "" : "[printer]\nlpt1 = " + c.setting + "\n");
    ConfiguredPrinter lpt1(dir.path());
    ASSERT_EQ(PrintJob(lpt1, "abc"), PrinterError::kNone);
    EXPECT_EQ(lpt1.Destination(), c.told);
  }
}

TEST(Printer, TheSettingChoosesAFileRelativeToTheWorkingFolder) {
  TempFolder dir;
  WriteText(dir.path() / "VANTREL.INI", "[Printer]\n  LPT1 =  jobs.txt  \n");
  ConfiguredPrinter lpt1(dir.path());
  ASSERT_EQ(PrintJob(lpt1, "abc"), PrinterError::kNone);
  EXPECT_EQ(Slurp(dir.path() / "jobs.txt"), "abc");
  EXPECT_FALSE(fs::exists(dir.path() / "PRINTER.PRN"));
}

TEST(Printer, ADeviceIsWrittenRaw) {
  TempFolder dir;
  const fs::path fifo = dir.path() / "lp0";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] {
    int fd = ::open(fifo.c_str(), O_RDONLY);
    char buf[256];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) received.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
  });
  PrinterTarget t = ParsePrinterTarget(fifo.string(), dir.path());
  ASSERT_EQ(t.kind, PrinterTarget::Kind::kDevice);
  auto printer = MakePrinter(t);
  // The reader may not have opened its end yet: a device without a printer
  // behind it is off line until it has.
  PrinterError e;
  for (int tries = 0; (e = printer->Open()) == PrinterError::kDeviceTimeout && tries < 500; ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_EQ(e, PrinterError::kNone);
  ASSERT_EQ(printer->Write(std::string("\x12\r\n\x0f\x00", 5)), PrinterError::kNone);
  ASSERT_EQ(printer->Close(), PrinterError::kNone);
  reader.join();
  EXPECT_EQ(received, std::string("\x12\r\n\x0f\x00", 5));
}

struct FaultCase {
  const char* name;
  std::string setting;  // "$DIR" stands for the test's folder
  bool makeFifo;        // a FIFO at $DIR/lp0 with nobody reading it
  PrinterError expected;
};

class PrinterFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(PrinterFaults, MapOntoTheirErrorNumbers) {
  const FaultCase& c = GetParam();
  TempFolder dir;
  if (c.makeFifo) {
    ASSERT_EQ(::mkfifo((dir.path() / "lp0").c_str(), 0600), 0);
  }
  std::string setting = c.setting;
  if (auto at = setting.find("$DIR"); at != std::string::npos) setting.replace(at, 4, dir.path().string());
  WriteText(dir.path() / "VANTREL.INI", "[printer]\nlpt1 = " + setting + "\n");
  ConfiguredPrinter lpt1(dir.path());
  EXPECT_EQ(PrintJob(lpt1, std::string(100000, 'x')), c.expected) << lpt1.LastReason();
  EXPECT_FALSE(lpt1.LastReason().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterFaults,
    ::testing::Values(
        FaultCase{"MissingDevice", "/dev/vantrel-no-such-printer", false, PrinterError::kUnavailable},
        FaultCase{"DeviceWithoutPrinter", "$DIR/lp0", true, PrinterError::kDeviceTimeout},
        FaultCase{"FileInMissingFolder", "$DIR/nowhere/jobs.txt", false, PrinterError::kUnavailable},
        FaultCase{"MissingCommand", "|vantrel-no-such-command -x", false, PrinterError::kUnavailable},
        FaultCase{"CommandFails", "|false", false, PrinterError::kIoError},
        FaultCase{"CommandExitsNonZeroAfterReading", "|sh -c cat>/dev/null;false", false,
                  PrinterError::kIoError},
        FaultCase{"FullDisk", "/dev/full", false, PrinterError::kOutOfPaper}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Printer, ACommandGetsTheJobOnItsStandardInputWithoutAShell) {
  TempFolder dir;
  const fs::path out = dir.path() / "job.bin";
  // The words are passed as they are: ";" and "$HOME" mean nothing special.
  WriteText(dir.path() / "VANTREL.INI", "[printer]\nlpt1 = |dd of=" + out.string() + " status=none\n");
  ConfiguredPrinter lpt1(dir.path());
  ASSERT_EQ(PrintJob(lpt1, std::string("\x12\r\nA;$HOME\f\r\n", 13)), PrinterError::kNone);
  EXPECT_EQ(Slurp(out), std::string("\x12\r\nA;$HOME\f\r\n", 13));
}

TEST(Printer, ASettingsFileItCannotUseIsToldAsSuchAndNothingIsPrinted) {
  // Neither a device message nor the default printer file: the settings
  // file's own message.
  struct Case {
    const char* name;
    std::string settings;
    std::string reason;
  };
  const Case cases[] = {
      {"malformed", "[printer]\nlpt1 /dev/usb/lp0\n", "VANTREL.INI line 2: expected"},
      {"misspelled section", "; mine\n[prnter]\nlpt1 = job.prn\n", "VANTREL.INI line 2: unknown section [prnter]."},
      {"misspelled key", "[printer]\nlpt 1 = job.prn\n", "VANTREL.INI line 2: unknown key \"lpt 1\""},
      {"NUL byte", std::string("[printer]\nlpt1 = job.prn") + '\0' + ".txt\n", "VANTREL.INI line 2: the line holds a NUL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    WriteText(dir.path() / "VANTREL.INI", c.settings);
    ConfiguredPrinter lpt1(dir.path());
    EXPECT_EQ(lpt1.Open(), PrinterError::kSettings);
    EXPECT_EQ(lpt1.LastReason().rfind(c.reason, 0), 0u) << lpt1.LastReason();
    EXPECT_FALSE(fs::exists(dir.path() / "PRINTER.PRN"));
    EXPECT_FALSE(fs::exists(dir.path() / "job.prn"));
  }
}

// A print command that never reads its job or never ends: a script that
// notes its own pid and that of a child of its own, then waits for ever.
struct StuckCommand {
  explicit StuckCommand(const TempFolder& dir, std::chrono::milliseconds timeout = std::chrono::milliseconds(300))
      : dir_(dir) {
    const fs::path script = dir.path() / "stuck.sh";
    WriteText(script, "#!/bin/sh\necho $$ > " + (dir.path() / "pid").string() + "\nsleep 1000 &\necho $! > " +
                          (dir.path() / "childpid").string() + "\nwait\n");
    fs::permissions(script, fs::perms::owner_all);
    PrinterTarget t = ParsePrinterTarget("|" + script.string(), dir.path());
    t.timeout = timeout;
    printer = MakePrinter(t);
  }
  // Whether the script and its child both end within a few seconds (far
  // less than the child's sleep).  The script is reaped before the printer
  // returns; its child, no longer ours, has been sent the signal too, but on
  // a busy machine it may still be running a moment later, or stay a moment
  // as a zombie until it is reaped.
  bool Gone() const {
    for (int i = 0; i < 500; ++i) {
      if (GoneNow()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  bool GoneNow() const {
    for (const char* name : {"pid", "childpid"}) {
      const int pid = std::atoi(Slurp(dir_.path() / name).c_str());
      // One line through getline: a process that ends while it is read
      // fails the read, which getline makes an empty line, not a throw.
      std::string stat;
      if (pid > 0) {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::getline(in, stat);
      }
      const std::size_t state = stat.rfind(')');
      if (state != std::string::npos && stat.compare(state, 3, ") Z") != 0) return false;
    }
    return true;
  }
  // Waits until the script has noted both pids.
  void WaitStarted() const {
    for (int i = 0; i < 500 && Slurp(dir_.path() / "childpid").empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const TempFolder& dir_;
  std::unique_ptr<Printer> printer;
};

// Held to the device time-out (made short here): a command that takes no
// byte of the job for that long, or does not end once it has the whole job,
// is off line, and is ended with whatever it started.
TEST(Printer, ACommandThatTakesNothingOrNeverEndsIsOffLineAndEnded) {
  struct Case {
    const char* name;
    std::size_t jobBytes;  // more than a pipe holds, or a few
    bool writeFails;
    const char* reason;
  };
  for (const Case& c : {Case{"takes nothing", 4u << 20, true, "took nothing of the job for 300 ms, and was ended"},
                        Case{"never ends", 10, false, "did not end within 300 ms of the job, and was ended"}}) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    StuckCommand command(dir);
    Printer& printer = *command.printer;
    ASSERT_EQ(printer.Open(), PrinterError::kNone);
    command.WaitStarted();
    const PrinterError write = printer.Write(std::string(c.jobBytes, 'x'));
    const PrinterError close = printer.Close();
    EXPECT_EQ(c.writeFails ? write : close, PrinterError::kDeviceTimeout);
    EXPECT_EQ(c.writeFails ? close : write, PrinterError::kNone);
    EXPECT_NE(printer.LastReason().find(c.reason), std::string::npos) << printer.LastReason();
    EXPECT_TRUE(command.Gone());
  }
}

// A terminate signal while the job waits on the command ends the wait at
// once, ends the command, and reaches the program as a TerminateRequest.
// In a child process, as the signal's note stays for the rest of its life.
TEST(PrinterDeathTest, ATerminateSignalEndsAStuckCommandAndTheJob) {
  TempFolder dir;
  EXPECT_EXIT(
      {
        InstallTerminateHandlers();
        StuckCommand command(dir, std::chrono::hours(1));
        if (command.printer->Open() != PrinterError::kNone) ::_exit(2);
        command.WaitStarted();
        std::thread signaller([] {
          std::this_thread::sleep_for(std::chrono::milliseconds(200));
          ::kill(::getpid(), SIGTERM);
        });
        int code = 3;
        try {
          command.printer->Write(std::string(4u << 20, 'x'));
        } catch (const TerminateRequest& t) {
          code = t.signal == SIGTERM && command.Gone() ? 0 : 4;
        }
        signaller.join();
        ::_exit(code);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vantrel
