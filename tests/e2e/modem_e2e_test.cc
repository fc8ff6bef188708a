// "5) Xmit a Return" end to end with real parts: VNT10 in a real terminal
// (tmux), its COM1 the pseudo-terminal of the modem-and-host simulator
// vnthost, and lrzsz rx receiving both files.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "platform/read_file.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/fixtures.h"
#include "tests/support/run_tool.h"
#include "tests/support/vnt10_steps.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;
using testing::TempFolder;
using testing::TmuxSession;

std::string ReadFile(const fs::path& p) { return ReadWholeFile(p).value_or(std::string()); }

// vnthost as a child process, its report in a file.
class HostSimulator {
 public:
  HostSimulator(const fs::path& save, const fs::path& report, std::vector<std::string> extra)
      : report_(report) {
    const std::string tool = std::string(VANTREL_TEST_TOOLS_DIR) + "/vnthost";
    std::vector<std::string> args = {tool, "--save", save.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      int fd = ::open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(fd, 1);
      ::dup2(fd, 2);
      ::execv(tool.c_str(), argv.data());
      ::_exit(127);
    }
  }
  ~HostSimulator() {
    if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0) testing::EndChild(pid_);
  }
  // The line's other end, from the report's first line.
  std::string Line() const {
    for (int i = 0; i < 100; ++i) {
      const std::string r = ReadFile(report_);
      if (auto nl = r.find('\n'); nl != std::string::npos) return r.substr(0, nl);
      std::this_thread::sleep_for(milliseconds(100));
    }
    return {};
  }
  std::string Report() const { return ReadFile(report_); }

 private:
  fs::path report_;
  pid_t pid_ = -1;
};

// The host simulator's dial result, sooner than its default five seconds,
// for the calls whose wait for the connection is not what they test: the
// call's own pauses take long enough.
constexpr const char* kQuickDialMs = "300";

std::string Padded(std::string s) {
  s.resize((s.size() + 127) / 128 * 128, '\0');
  return s;
}

// A working folder with the data set, a transmission file and its return,
// the simulator started with `hostArgs`, and VANTREL.INI pointing COM1 at
// its line.
struct CallSite {
  void StartHost(std::vector<std::string> hostArgs = {}) {
    ASSERT_TRUE(fs::exists(fs::path(VANTREL_TEST_TOOLS_DIR) / "vnthost"))
        << "the host simulator vnthost is not built";
    testing::CopyDataSet(folder.path());
    for (int i = 0; i < 300; ++i) xmit += static_cast<char>((i * 7) % 256);
    folder.Write("12345678.9XT", xmit);
    folder.Write("12345678.9RT", std::string(66975, ' '));
    host = std::make_unique<HostSimulator>(folder.path() / "received", folder.path() / "host.txt",
                                           std::move(hostArgs));
    const std::string line = host->Line();
    ASSERT_EQ(line.rfind("/dev/", 0), 0u) << host->Report();
    folder.Write("VANTREL.INI", "[ports]\ncom1 = " + line +
                                    "\n[modem]\nhost_number = 555 0100\n"
                                    "host_login1 = abcde fghi\nhost_login2 = xyz\n");
    ::chmod((folder.path() / "VANTREL.INI").c_str(), 0600);
  }
  // From the start to the port question answered.
  void StartCall(TmuxSession& s) {
    ASSERT_TRUE(s.ToMainMenu());
    ASSERT_TRUE(testing::OpenCallToPortQuestion(s));
    // The program offers port 1.
    ASSERT_TRUE(s.WaitForRow(23, "What COM Port is Your Modem Attached to (1/2): 1"));
    s.Keys("Enter");
  }
  bool CustomerFileThere() const { return fs::exists(folder.path() / "12345678.9CL"); }

  TempFolder folder;
  std::string xmit;
  std::unique_ptr<HostSimulator> host;
};

class ModemE2e : public ::testing::Test, protected CallSite {};

TEST_F(ModemE2e, ReturnAndCustomerFileReachTheHostAndTheReturnIsStamped) {
  StartHost({"--dial-delay", kQuickDialMs});
  TmuxSession s(folder.path(), VANTREL_VNT10_PATH);
  StartCall(s);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(s.WaitForRow(24, "LOGGING IN", milliseconds(seconds(60))));
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.Row(row).find("abcde"), std::string::npos);
  // The call ends back on the main menu, which says that the return went.
  ASSERT_TRUE(s.WaitFor("Your Choices Are:", milliseconds(seconds(240)))) << host->Report();
  EXPECT_TRUE(s.WaitForRow(23, "12345678.9XT sent"));

  EXPECT_EQ(ReadFile(folder.path() / "received" / "12345678.9XT"), Padded(xmit));
  const std::string customer = ReadFile(folder.path() / "received" / "12345678.9CL");
  ASSERT_EQ(customer.size(), 128u) << host->Report();
  const std::string lines =
      "JOHN Q\r\nPUBLIC\r\n12 MAIN ST\r\nSPRINGFIELD\r\nIL\r\n62701\r\n5551234567\r\n"
      "5551234567\r\n";
  EXPECT_EQ(customer.substr(0, lines.size()), lines);
  // Date and time lines (MM-DD-YYYY, HH:MM:SS), the card, the expiration
  // and an empty line, then the NULs of the block.
  EXPECT_EQ(customer.substr(lines.size() + 10, 2), "\r\n");
  EXPECT_EQ(customer.substr(lines.size() + 20, 16), "\r\n4111\r\n1291\r\n\r\n");
  EXPECT_EQ(customer.substr(lines.size() + 36), std::string(128 - lines.size() - 36, '\0'));
  EXPECT_FALSE(CustomerFileThere());  // gone after the call

  const std::string stamp = ReadFile(folder.path() / "12345678.9RT").substr(74, 12);
  EXPECT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos) << stamp;
  s.Type("5");
  ASSERT_TRUE(s.WaitForRow(5, "12345678.9XT Xmitted on " + stamp.substr(0, 2) + "/" +
                                  stamp.substr(2, 2) + "/" + stamp.substr(4, 2)));
  s.Keys("Enter");  // already sent: refused, the list stays
  // Half a second for a call that would start, and take the list away.
  std::this_thread::sleep_for(milliseconds(500));
  EXPECT_NE(s.Row(5).find("Xmitted on"), std::string::npos);
  s.Keys("Escape");
  ASSERT_TRUE(s.WaitFor("Your Choices Are:"));
  s.Type("6");
  ASSERT_TRUE(s.WaitExit());
  EXPECT_NE(host->Report().find("2 received whole"), std::string::npos) << host->Report();
}


// Escape pressed while the call logs in, long before the return's transfer
// begins: that transfer is cancelled (CAN to rx), the customer file still
// goes, and the return is not marked as sent.
TEST_F(ModemE2e, EscapeWhileLoggingInCancelsTheTransferAndLeavesTheReturnUnsent) {
  StartHost({"--dial-delay", kQuickDialMs});
  TmuxSession s(folder.path(), VANTREL_VNT10_PATH);
  StartCall(s);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(s.WaitForRow(24, "LOGGING IN", milliseconds(seconds(60))));
  s.Keys("Escape");
  ASSERT_TRUE(s.WaitFor("Cancelled by Vantrel", milliseconds(seconds(60)))) << host->Report();
  ASSERT_TRUE(s.WaitFor("Your Choices Are:", milliseconds(seconds(240)))) << host->Report();

  EXPECT_EQ(ReadFile(folder.path() / "12345678.9RT").substr(74, 12), std::string(12, ' '));
  EXPECT_FALSE(fs::exists(folder.path() / "received" / "12345678.9XT"));
  EXPECT_EQ(ReadFile(folder.path() / "received" / "12345678.9CL").substr(0, 8), "JOHN Q\r\n");
  EXPECT_FALSE(CustomerFileThere());
  const std::string report = host->Report();
  EXPECT_NE(report.find("transfer 1 \"12345678.9XT\": rejected by rx"), std::string::npos) << report;
  EXPECT_NE(report.find("2 transfer(s), 1 received whole"), std::string::npos) << report;
  s.Type("5");
  ASSERT_TRUE(s.WaitForRow(5, "12345678.9XT Ready for Xmit"));
  s.Keys("Escape");
  ASSERT_TRUE(s.WaitFor("Your Choices Are:"));
  s.Type("6");
  ASSERT_TRUE(s.WaitExit());
}


// The program ended by a signal while it waits for the host to answer: the
// customer file, which holds the card number, does not outlive it.  A call
// of its own for each signal, both under way at once.
TEST_F(ModemE2e, SignalDuringTheCallRemovesTheCustomerFile) {
  const int signals[] = {SIGTERM, SIGHUP};
  CallSite sites[std::size(signals)];
  std::unique_ptr<TmuxSession> sessions[std::size(signals)];
  for (std::size_t k = 0; k < std::size(signals); ++k) {
    sites[k].StartHost({"--dial", "-"});  // the host never answers
    if (HasFatalFailure()) return;
    sessions[k] = std::make_unique<TmuxSession>(sites[k].folder.path(), VANTREL_VNT10_PATH);
    sites[k].StartCall(*sessions[k]);
    if (HasFatalFailure()) return;
  }
  for (std::size_t k = 0; k < std::size(signals); ++k) {
    SCOPED_TRACE(signals[k]);
    TmuxSession& s = *sessions[k];
    ASSERT_TRUE(s.WaitForRow(24, "Attempt Number   : 1", milliseconds(seconds(60))));
    EXPECT_TRUE(sites[k].CustomerFileThere());
    ::kill(s.Pid(), signals[k]);
    ASSERT_TRUE(s.WaitExit(milliseconds(seconds(20))));
    EXPECT_FALSE(sites[k].CustomerFileThere());
  }
}

}  // namespace
}  // namespace vantrel
