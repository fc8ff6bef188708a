// A return printed from VNT10 (tmux, 80 x 25) to a printer that CUPS runs:
// LPT1 is `|lp -h 127.0.0.1:PORT -d QUEUE -o raw`, the CUPS is Debian's own
// cupsd started by the test with a private configuration folder and a port
// of its own (no system service is touched), and the queue's device is a
// file.  The file the queue wrote must hold exactly the bytes of the job.
//
// A raw job to a file: device goes through no filter and so reaches no
// file; the queue's small PPD passes raw jobs through gziptoany (which copies
// what is not compressed) so that the scheduler writes them to the file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "platform/read_file.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/fixtures.h"
#include "tests/support/run_tool.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::Quote;
using testing::TempFolder;
using testing::TmuxSession;

// A port on the loopback that nothing listens on now.
int FreePort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  ::close(s);
  return port;
}

bool OnPath(const std::string& program) {
  return testing::RunIn("/", "command -v " + program + " >/dev/null").status == 0;
}

constexpr const char* kQueuePpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "VNTRAW.PPD"
*Manufacturer: "Vantrel"
*Product: "(Raw file)"
*ModelName: "Raw file"
*ShortNickName: "Raw file"
*NickName: "Raw file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/vnd.cups-raw 0 gziptoany"
*OpenUI *PageSize: PickOne
*DefaultPageSize: Letter
*PageSize Letter: ""
*CloseUI: *PageSize
*DefaultImageableArea: Letter
*ImageableArea Letter: "0 0 612 792"
*DefaultPaperDimension: Letter
*PaperDimension Letter: "612 792"
)ppd";

// Debian's cupsd on a private configuration folder and port, stopped when
// the object goes.
class PrivateCups {
 public:
  explicit PrivateCups(const fs::path& root) : root_(root), port_(FreePort()) {
    for (const char* d : {"spool", "tmp", "cache", "state", "log", "out"}) fs::create_directories(root_ / d);
    const std::string r = root_.string();
    std::ofstream(root_ / "cups-files.conf")
        << "ServerRoot " << r << "\nRequestRoot " << r << "/spool\nTempDir " << r << "/tmp\nCacheDir " << r
        << "/cache\nStateDir " << r << "/state\nErrorLog " << r << "/log/error_log\nAccessLog " << r
        << "/log/access_log\nPageLog " << r << "/log/page_log\nFileDevice Yes\n";
    std::ofstream(root_ / "cupsd.conf") << "Listen 127.0.0.1:" << port_ << "\nListen " << r
                                        << "/cups.sock\nBrowsing No\nWebInterface No\nLogLevel info\n"
                                           "DefaultAuthType None\n<Location />\n  Order allow,deny\n"
                                           "  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n"
                                           "    Order deny,allow\n  </Limit>\n</Policy>\n";
    std::ofstream(root_ / "raw.ppd") << kQueuePpd;
  }
  ~PrivateCups() { Stop(); }
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  // Starts cupsd and waits until it answers; false with the reason in
  // `why` when it does not.
  bool Start(std::string& why) {
    const std::string conf = (root_ / "cupsd.conf").string(), files = (root_ / "cups-files.conf").string(),
                      log = (root_ / "log" / "cupsd.out").string();
    pid_ = ::fork();
    if (pid_ == 0) {
      const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (out >= 0) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
      }
      ::execlp("cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    for (int tries = 0; tries < 200; ++tries) {
      if (testing::RunIn(root_, "lpstat -h " + Server() + " -r").out.find("scheduler is running") !=
          std::string::npos)
        return true;
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    why = ReadWholeFile(root_ / "log" / "cupsd.out").value_or("") +
          ReadWholeFile(root_ / "log" / "error_log").value_or("");
    Stop();
    return false;
  }

  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    for (int tries = 0; tries < 100 && ::waitpid(pid_, &status, WNOHANG) == 0; ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (::waitpid(pid_, &status, WNOHANG) == 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
    }
    pid_ = -1;
  }

  std::string Server() const { return "127.0.0.1:" + std::to_string(port_); }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
  int port_;
  pid_t pid_ = -1;
};

TEST(CupsE2e, AReturnPrintedThroughLpReachesTheQueueUnchanged) {
  for (const char* program : {"cupsd", "lp", "lpadmin", "lpstat"})
    if (!OnPath(program)) GTEST_SKIP() << program << " is not installed (scripts/deps.sh installs cups)";
  TempFolder cupsRoot;
  PrivateCups cups(cupsRoot.path());
  std::string why;
  if (!cups.Start(why)) {
    if (::geteuid() != 0 || why.find("ermission") != std::string::npos ||
        why.find("not permitted") != std::string::npos)
      GTEST_SKIP() << "cupsd cannot start here (no permission):\n" << why;
    FAIL() << "cupsd did not start:\n" << why;
  }
  const fs::path device = cupsRoot.path() / "out" / "lpt1.out";
  const testing::Ran added =
      testing::RunIn(cupsRoot.path(), "lpadmin -h " + cups.Server() + " -p vantrel -E -v " +
                                          Quote("file://" + device.string()) + " -P raw.ppd");
  ASSERT_EQ(added.status, 0) << added.err;

  TempFolder folder;
  testing::CopyDataSet(folder.path());
  FieldParamFile table;
  table.Open(folder.path() / "FORM.DAT");
  ReturnImage image(table);
  for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{
           {8, "JOHN"}, {9, "DOE"}, {11, "123456789"}, {27, "1"}, {89, "30000"}, {2992, "ACME"}, {3009, "400"}})
    image.Write(n, text);
  std::string reason;
  ASSERT_TRUE(image.SaveFile(folder.path() / "12345678.9RT", &reason)) << reason;
  ASSERT_EQ(testing::RunTool(folder.path(), "vntxmit", "build 12345678.9RT 0").status, 0);
  // The job's bytes, as the print engine sends them to any printer.
  const testing::Ran expected = testing::RunTool(folder.path(), "vntprint", "12345678.9XT -o expected.prn");
  ASSERT_EQ(expected.status, 0) << expected.err;
  const std::string job = ReadWholeFile(folder.path() / "expected.prn").value_or("");
  ASSERT_FALSE(job.empty());

  folder.Write("VANTREL.INI", "[printer]\nlpt1 = |lp -h " + cups.Server() + " -d vantrel -o raw\n");
  auto s = std::make_unique<TmuxSession>(folder.path(), VANTREL_VNT10_PATH);
  ASSERT_TRUE(s->ToMainMenu());
  s->Type("4");
  ASSERT_TRUE(s->WaitForRow(5, "12345678.9XT Ready for Xmit"));
  s->Keys("Enter");
  ASSERT_TRUE(s->WaitFor("Your Choices Are:"));
  s->Type("6");
  ASSERT_TRUE(s->WaitExit());

  // The scheduler writes the job once lp has handed it over.
  std::string written;
  for (int tries = 0; tries < 300; ++tries) {
    written = ReadWholeFile(device).value_or("");
    const bool done = testing::RunIn(cupsRoot.path(), "lpstat -h " + cups.Server() + " -o").out.empty();
    if (done && written.size() >= job.size()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(written.size(), job.size());
  EXPECT_TRUE(written == job) << "the queue's file differs from the job";
  const testing::Ran completed = testing::RunIn(cupsRoot.path(), "lpstat -h " + cups.Server() + " -W completed -o");
  EXPECT_NE(completed.out.find("vantrel-1"), std::string::npos) << completed.out;
  cups.Stop();
}

}  // namespace
}  // namespace vantrel
