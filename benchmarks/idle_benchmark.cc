// VNT10 waiting for a key: what it takes of the machine while it sits at the
// main menu and in the field editor, measured on the built program in a real
// terminal (tmux) over thirty seconds each.  The kernel's own accounts of the
// process are read before and after (summed over its threads):
//
//   run_ns       time on a processor, in nanoseconds (/proc/PID/schedstat)
//   cpu_percent  the same as a share of the thirty seconds
//   wakeups      context switches, voluntary and involuntary
//                (/proc/PID/status): each is the process woken, or put
//                off, once; a program that waits as it should has none
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/e2e/tmux_session.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSeconds = 30;

struct Account {
  long long runNs = 0;
  long long switches = 0;
  bool ok = false;
};

// The process's time on a processor and its context switches so far.
Account Read(int pid) {
  Account a;
  std::error_code ec;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream sched(task.path() / "schedstat");
    long long ns = 0;
    if (!(sched >> ns)) return {};
    a.runNs += ns;
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      std::istringstream words(line);
      std::string key;
      long long count = 0;
      if (words >> key >> count &&
          (key == "voluntary_ctxt_switches:" || key == "nonvoluntary_ctxt_switches:"))
        a.switches += count;
    }
    a.ok = true;
  }
  return a;
}

struct Folder {
  Folder() {
    char tmpl[] = "/tmp/vnt-idle-XXXXXX";
    // mkdtemp fills in the X's in place and returns the local array, which path copies before it
    // goes out of scope.
    path = ::mkdtemp(tmpl);
    for (const char* f : {"FORM.DAT", "SCREENS.DAT", "8453.dat", "vntguide.doc"})
      fs::copy_file(fs::path(VANTREL_RUN_DIR) / f, path / f);
    std::ofstream(path / "12345678.9RT", std::ios::binary) << std::string(66975, ' ');
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

void Idle(benchmark::State& state, bool inEditor) {
  for (auto _ : state) {
    Folder folder;
    vantrel::testing::TmuxSession s(folder.path, fs::path(VANTREL_RUN_DIR) / "VNT10");
    s.WaitFor("Touch a key to Continue, or Wait 45 Seconds.");
    s.Type(" ");
    s.WaitFor("Touch Any Key to Continue");
    s.Type(" ");
    s.WaitFor("Your Choices Are:");
    if (inEditor) {
      s.Type("2");
      s.WaitFor("12345678.9RT");
      s.Keys("Enter");
      s.WaitFor("Current Editing:");
      s.Keys("Enter");
    }
    // The last picture drawn and the terminal quiet again.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const int pid = s.Pid();
    const Account before = Read(pid);
    std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
    const Account after = Read(pid);
    if (!before.ok || !after.ok) {
      state.SkipWithError("cannot read the process's accounts in /proc");
      return;
    }
    const auto runNs = static_cast<double>(after.runNs - before.runNs);
    state.counters["run_ns"] = runNs;
    state.counters["cpu_percent"] = 100.0 * runNs / (kSeconds * 1e9);
    state.counters["wakeups"] = static_cast<double>(after.switches - before.switches);
  }
}

void IdleMainMenu(benchmark::State& state) { Idle(state, false); }
void IdleFieldEditor(benchmark::State& state) { Idle(state, true); }

}  // namespace

// One iteration already sleeps 11 seconds. Iterations and UseRealTime also add
// "/iterations:1/real_time" to the run name, which the table in targets.cc must match.
BENCHMARK(IdleMainMenu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(IdleFieldEditor)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
