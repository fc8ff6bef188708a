// Running programs from tests.  See run_tool.h.
#include "tests/support/run_tool.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <thread>

#include "platform/read_file.h"
#include "tests/support/fixtures.h"

namespace vantrel::testing {

// Runs shell commands for tests and ends processes they started. RunIn puts each command behind a
// cd, reads its standard output through the popen pipe and sends standard error to a temporary
// file, so the two come back apart. RunTool only builds the command line for it. Quote makes paths
// safe for the shell by turning each ' into '\'' between outer quotes: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

Ran RunIn(const std::filesystem::path& dir, const std::string& command) {
  static std::atomic<int> serial{0};
  // The process id keeps test programs running at once apart, the counter the calls within one:
  // process 812 writes vnt-stderr-812-0, then vnt-stderr-812-1.
  const std::filesystem::path errFile = std::filesystem::temp_directory_path() /
      ("vnt-stderr-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  const std::string line = "cd " + Quote(dir.string()) + " && " + command + " 2>" + Quote(errFile.string());
  Ran r;
  FILE* p = ::popen(line.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  // Reads to the end before pclose, so a command with much output is not left blocked on a full
  // pipe.
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
  const int st = ::pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.err = ReadWholeFile(errFile).value_or("");
  std::error_code ec;
  std::filesystem::remove(errFile, ec);
  return r;
}

Ran RunTool(const std::filesystem::path& dir, const std::string& tool, const std::string& args) {
  return RunIn(dir, Quote(std::string(VANTREL_TEST_TOOLS_DIR) + "/" + tool) + " " + args);
}

int EndChild(pid_t pid, std::chrono::milliseconds grace) {
  int status = 0;
  ::kill(pid, SIGTERM);
  const auto end = std::chrono::steady_clock::now() + grace;
  for (;;) {
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    // A return of 0 means the child still runs. An error such as ECHILD also ends the wait, with
    // status still 0.
    if (r == pid || (r < 0 && errno != EINTR)) return status;
    if (std::chrono::steady_clock::now() >= end) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

const FieldParamFile& RealFieldTable() {
  // Never deleted, so the reference stays valid even while other statics are destroyed.
  static FieldParamFile* table = [] {
    auto* t = new FieldParamFile;
    t->Open(RealDataDir() / "FORM.DAT");
    return t;
  }();
  return *table;
}

}  // namespace vantrel::testing
