// VNT10 waiting for a key: the processor time it takes while it sits at the
// main menu and in the field editor, measured on the built program in a real
// terminal (tmux) over ten seconds each.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/e2e/tmux_session.h"

namespace {

namespace fs = std::filesystem;

// utime + stime of a process, in clock ticks.
long CpuTicks(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name, the second field, stands in parentheses and may itself hold blanks or a ')',
  // so the fields are counted from the last ')'.
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  // Skipping the ") " makes the first word read field 3, so k matches the numbering of proc's stat
  // fields, where 14 is utime and 15 is stime.
  std::istringstream fields(text.substr(close + 2));
  std::string f;
  long utime = 0, stime = 0;
  for (int k = 3; fields >> f; ++k) {
    if (k == 14) utime = std::stol(f);
    if (k == 15) {
      stime = std::stol(f);
      break;
    }
  }
  return utime + stime;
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
  constexpr int kSeconds = 10;
  for (auto _ : state) {
    Folder folder;
    // Declared after the folder, so the session is destroyed before its working folder is removed.
    vantrel::testing::TmuxSession s(folder.path, fs::path(VANTREL_RUN_DIR) / "VNT10");
    s.WaitFor("Touch a key to Continue, or Wait 45 Seconds.");
    s.Type(" ");
    s.WaitFor("Touch Any Key to Continue");
    s.Type(" ");
    s.WaitFor("Your Choices Are:");
    if (inEditor) {
      // Each key waits for the text of the screen it belongs to, so none is sent before that
      // screen shows.
      s.Type("2");
      s.WaitFor("12345678.9RT");
      s.Keys("Enter");
      s.WaitFor("Current Editing:");
      s.Keys("Enter");
    }
    // One second to settle, so that drawing the last screen stays out of the measured ticks.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const int pid = s.Pid();
    const long before = CpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
    const long after = CpuTicks(pid);
    // Ticks become seconds: at 100 ticks a second, 1 tick over the 10 seconds is 0.01 s, or 0.1
    // percent.
    const double cpuSeconds = static_cast<double>(after - before) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    state.counters["cpu_percent"] = 100.0 * cpuSeconds / kSeconds;
  }
}

void IdleMainMenu(benchmark::State& state) { Idle(state, false); }
void IdleFieldEditor(benchmark::State& state) { Idle(state, true); }

}  // namespace

// One iteration already sleeps 11 seconds. Iterations and UseRealTime also add
// "/iterations:1/real_time" to the run name, which the table in targets.cc must match.
BENCHMARK(IdleMainMenu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(IdleFieldEditor)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
