// VNT10's start-up as a user meets it: the built program started as a
// process on a pseudo-terminal of 80 x 25, timed from the spawn until the
// title screen's last line ("... Wait 45 Seconds.") has reached the
// terminal.  That covers the exec and the dynamic libraries, the folder lock
// and the clean-up of leftovers, SCREENS.DAT, the curses set-up and the first
// picture.  Each run is a fresh process in the same folder; the figure is the
// median of the runs (counter median_us).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The last words of the title screen, the end of its last line.
constexpr std::string_view kTitleDrawn = "Seconds.";
constexpr int kWaitLimitMs = 10000;

struct Folder {
  Folder() {
    char tmpl[] = "/tmp/vnt-bench-start-XXXXXX";
    path = ::mkdtemp(tmpl);
    for (const char* f : {"FORM.DAT", "SCREENS.DAT", "8453.dat", "vntguide.doc"})
      fs::copy_file(fs::path(VANTREL_RUN_DIR) / f, path / f);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

// The environment of the benchmark with the terminal's type and a UTF-8
// locale, as a terminal emulator would give them.
std::vector<std::string> TerminalEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view v = *e;
    if (v.starts_with("TERM=") || v.starts_with("LANG=") || v.starts_with("LC_ALL=") ||
        v.starts_with("LINES=") || v.starts_with("COLUMNS="))
      continue;
    env.emplace_back(v);
  }
  env.insert(env.end(), {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8"});
  return env;
}

// One start: the microseconds until the title was drawn, or a negative
// number when it never was.  The process is ended and collected before this
// returns.
double TimeOneStart(const fs::path& folder, const std::vector<std::string>& env) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return -1;
  const winsize size{25, 80, 0, 0};
  ::ioctl(master, TIOCSWINSZ, &size);
  const std::string slave = ::ptsname(master);
  const std::string program = (fs::path(VANTREL_RUN_DIR) / "VNT10").string();

  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  // Opened after setsid, the terminal becomes the program's controlling one.
  posix_spawn_file_actions_addopen(&actions, 0, slave.c_str(), O_RDWR, 0);
  posix_spawn_file_actions_adddup2(&actions, 0, 1);
  posix_spawn_file_actions_adddup2(&actions, 0, 2);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);

  const Clock::time_point start = Clock::now();
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, &attr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (spawned != 0) {
    ::close(master);
    return -1;
  }

  // The output is searched as it comes; a word may arrive split in two.
  std::string seen;
  double us = -1;
  char buf[8192];
  while (us < 0) {
    pollfd p{master, POLLIN, 0};
    const int waitMs = kWaitLimitMs - static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                          Clock::now() - start)
                                                          .count());
    if (waitMs <= 0 || ::poll(&p, 1, waitMs) <= 0) break;
    const ssize_t n = ::read(master, buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<std::size_t>(n));
    if (seen.find(kTitleDrawn) != std::string::npos)
      us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    else if (seen.size() > kTitleDrawn.size())
      seen.erase(0, seen.size() - kTitleDrawn.size());
  }

  ::kill(pid, SIGTERM);
  // Read what it writes while it restores the terminal, so that it never
  // blocks on a full line, until it has gone.
  for (int status = 0; ::waitpid(pid, &status, WNOHANG) == 0;) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 10) > 0 && ::read(master, buf, sizeof buf) <= 0) {
      ::waitpid(pid, &status, 0);
      break;
    }
  }
  ::close(master);
  return us;
}

void StartupProcessToTitle(benchmark::State& state) {
  Folder folder;
  const std::vector<std::string> env = TerminalEnvironment();
  std::vector<double> runs;
  for (auto _ : state) {
    const double us = TimeOneStart(folder.path, env);
    if (us < 0) {
      state.SkipWithError("VNT10 did not draw its title screen");
      return;
    }
    state.SetIterationTime(us / 1e6);
    runs.push_back(us);
  }
  std::sort(runs.begin(), runs.end());
  state.counters["median_us"] = runs[runs.size() / 2];
  state.counters["fastest_us"] = runs.front();
}
BENCHMARK(StartupProcessToTitle)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
