// What the program's own steps cost, with the real data set of build/run:
//
//   StartupToContinuePrompt  launch to the "Touch Any Key to Continue" prompt
//                            (title wait excluded: its key is already there),
//                            with the full FORM.DAT of 5537 records.
//   GetEntryKey              one key handled by the field editor, drawn on the
//                            curses terminal: CPU per key and bytes per key.
//   SayDataEntryScreen       SAY of a data-entry screen of Form 1040, drawn on
//                            the terminal: CPU and bytes per screen.
//   W2SelectScanOf30W2G      the DATA/EMPTY scan of the 30 W-2G copies.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "benchmarks/terminal_sink.h"
#include "core/field_params.h"
#include "vnt10/main_menu.h"
#include "core/program.h"
#include "core/return_file.h"
#include "entry/data_entry.h"
#include "entry/form_select.h"
#include "forms/form_table.h"
#include "core/get_entry.h"
#include "platform/fakes.h"

namespace {

namespace fs = std::filesystem;
using namespace vantrel;

// A working folder with the data set, removed at the end.
struct Folder {
  Folder() {
    path = fs::temp_directory_path() / ("vnt-bench-" + std::to_string(::getpid()));
    fs::create_directories(path);
    for (const char* f : {"FORM.DAT", "SCREENS.DAT"})
      fs::copy_file(fs::path(VANTREL_RUN_DIR) / f, path / f, fs::copy_options::overwrite_existing);
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

struct Stop {};

void StartupToContinuePrompt(benchmark::State& state) {
  Folder folder;
  for (auto _ : state) {
    FakePlatform fake;
    Program p(fake.Get(), folder.path);
    fake.keyboard.Type(" ");  // the title screen's key
    fake.keyboard.Then([] { throw Stop{}; });  // reached "Touch Any Key to Continue"
    try {
      Startup(p);
    } catch (const Stop&) {
    }
    benchmark::DoNotOptimize(p.st.FormCount);
  }
}
BENCHMARK(StartupToContinuePrompt)->Unit(benchmark::kMillisecond);

// The program on the fake keyboard and clock, drawn on a real curses terminal
// that writes into a counting pipe.
struct TerminalProgram {
  explicit TerminalProgram(const fs::path& dir)
      : platform{screen, sink.terminal(), keyboard, clock, speaker, shell, printer, serial},
        program(platform, dir) {
    OpenScreens(program);
    OpenFieldParams(program);
    LoadFormList(program);
  }
  bench::TerminalSink sink;
  Screen screen;
  ScriptedKeyboard keyboard;
  ManualClock clock;
  CountingSpeaker speaker;
  RecordingShell shell;
  FakePrinter printer;
  FakeSerialPort serial;
  Platform platform;
  Program program;
};

void GetEntryKey(benchmark::State& state) {
  Folder folder;
  TerminalProgram t(folder.path);
  Program& p = t.program;
  constexpr int kKeys = 1000;
  long bytes = 0, keys = 0;
  for (auto _ : state) {
    // Typing, moving and rubbing out in a 30-character field.
    for (int i = 0; i < kKeys / 4; ++i)
      t.keyboard.Type("A").Ext(scan::kLeft).Ext(scan::kRight).Press(Key::Char(keys::kBackspace));
    t.keyboard.Enter();
    t.sink.Drain();
    std::string out = GetEntry(p, 8, 20, "ABCDEFGHIJKLMNOPQRSTUVWXYZ ", 30, 0, "SMITH").text;
    t.sink.terminal().Present(p.screen());
    bytes += t.sink.Drain();
    keys += kKeys + 1;
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes_per_key"] = benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(keys));
  state.SetItemsProcessed(keys);
  // Seconds of CPU per key, for the target table.
  state.counters["s_per_key"] = benchmark::Counter(
      static_cast<double>(keys), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(GetEntryKey)->Unit(benchmark::kMicrosecond);

// SAY of Form 1040 screens drawn on the terminal: `alternate` switches
// between screens 1 and 2, so every SAY changes the picture; otherwise the
// same screen again, of which only what changed may be sent.
void MeasureSay(benchmark::State& state, bool alternate) {
  Folder folder;
  TerminalProgram t(folder.path);
  Program& p = t.program;
  CreateReturn(p, "12345678.9RT");
  const FormCell& f1040 = FormTable()[0];
  SAY(p, f1040, 1, 1);
  t.sink.terminal().Present(p.screen());
  t.sink.Drain();
  long bytes = 0, screens = 0;
  int s = 1;
  for (auto _ : state) {
    if (alternate) s = s % 2 + 1;
    SAY(p, f1040, 1, s);
    t.sink.terminal().Present(p.screen());
    bytes += t.sink.Drain();
    ++screens;
  }
  state.counters["bytes_per_screen"] = benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(screens));
}

void SayDataEntryScreen(benchmark::State& state) { MeasureSay(state, true); }
BENCHMARK(SayDataEntryScreen)->Unit(benchmark::kMicrosecond);

void SayUnchangedScreen(benchmark::State& state) { MeasureSay(state, false); }
BENCHMARK(SayUnchangedScreen)->Unit(benchmark::kMicrosecond);

void W2SelectScanOf30W2G(benchmark::State& state) {
  Folder folder;
  FakePlatform fake;
  Program p(fake.Get(), folder.path);
  OpenFieldParams(p);
  CreateReturn(p, "12345678.9RT");
  const StatementKind& w2g = StatementKinds()[1];
  for (auto _ : state) {
    int withData = 0;
    for (int n = 1; n <= w2g.copies; ++n)
      withData += CopyHasData(p, StatementFirstField(w2g, n), StatementLastField(w2g, n)) ? 1 : 0;
    benchmark::DoNotOptimize(withData);
  }
}
BENCHMARK(W2SelectScanOf30W2G)->Unit(benchmark::kMicrosecond);

}  // namespace

