// What it costs that a field is on the disk the moment it is left, on a
// return file in a folder of this machine's disk:
//
//   FieldWriteAgainstBare  one field written into the open return and
//                          synced, as leaving a field does it (WriteField),
//                          against the bare pwrite and fdatasync of the
//                          same bytes at the same place, in the same run
//                          (paired_timing.h)
//   FieldEditorTyping      the field editor while a field is typed and then
//                          left, drawn on the curses terminal: the real time
//                          from one key to the program asking for the next
//                          (us_per_key, the typing itself, which writes
//                          nothing) and from the Enter that leaves the field
//                          to the editor's return (us_to_leave, the write
//                          and its sync)
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "benchmarks/paired_timing.h"
#include "benchmarks/terminal_sink.h"
#include "core/field_params.h"
#include "core/program.h"
#include "core/return_file.h"
#include "entry/edit_field.h"
#include "platform/fakes.h"

namespace {

namespace fs = std::filesystem;
using namespace vantrel;
using Clock = std::chrono::steady_clock;

// A working folder on the disk of the temporary folder, with FORM.DAT.
struct Folder {
  Folder() {
    path = fs::temp_directory_path() / ("vnt-bench-write-" + std::to_string(::getpid()));
    fs::create_directories(path);
    fs::copy_file(fs::path(VANTREL_RUN_DIR) / "FORM.DAT", path / "FORM.DAT",
                  fs::copy_options::overwrite_existing);
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

void FieldWriteAgainstBare(benchmark::State& state) {
  Folder folder;
  FakePlatform fake;
  Program p(fake.Get(), folder.path);
  OpenFieldParams(p);
  if (!CreateReturn(p, "12345678.9RT")) {
    state.SkipWithError("cannot create the return file");
    return;
  }
  constexpr int kField = 14;  // the street: 35 characters
  const FieldParam& f = ReadFieldParam(p, kField);
  const int fd = ::open((folder.path / "12345678.9RT").c_str(), O_RDWR | O_CLOEXEC);
  std::string text(static_cast<std::size_t>(f.length), '0');
  auto next = [&text] {
    for (char& c : text) c = c == '9' ? '0' : static_cast<char>(c + 1);
  };
  bench::TimeAgainstBare(
      state,
      [&] {
        next();
        return WriteField(p, kField, text);
      },
      [&] {
        next();
        return ::pwrite(fd, text.data(), text.size(), f.position - 1) == static_cast<ssize_t>(text.size()) &&
               ::fdatasync(fd) == 0;
      },
      "cannot write the field");
  if (fd >= 0) ::close(fd);
  CloseReturn(p);
}
BENCHMARK(FieldWriteAgainstBare)->Unit(benchmark::kMicrosecond)->UseManualTime();

// A script of keys that notes when each was asked for.
class TimedKeys : public Keyboard {
 public:
  Key Poll() override {
    asked.push_back(Clock::now());
    return script.Poll();
  }
  ScriptedKeyboard script;
  std::vector<Clock::time_point> asked;
};

void FieldEditorTyping(benchmark::State& state) {
  Folder folder;
  bench::TerminalSink sink;
  Screen screen;
  TimedKeys keys;
  ManualClock clock;
  CountingSpeaker speaker;
  RecordingShell shell;
  FakePrinter printer;
  FakeSerialPort serial;
  Program p(Platform{screen, sink.terminal(), keys, clock, speaker, shell, printer, serial}, folder.path);
  OpenFieldParams(p);
  if (!CreateReturn(p, "12345678.9RT")) {
    state.SkipWithError("cannot create the return file");
    return;
  }
  constexpr int kTyped = 30;  // field 14, the street: 35 characters
  double typing = 0, leaving = 0;
  long typed = 0, left = 0;
  for (auto _ : state) {
    // The old text rubbed out, thirty letters, Enter.
    for (int i = 0; i < 35; ++i) keys.script.Press(Key::Char(keys::kBackspace));
    for (int i = 0; i < kTyped; ++i) keys.script.Type(std::string(1, static_cast<char>('A' + i % 26)));
    keys.script.Enter();
    keys.asked.clear();
    EditField(p, 14);
    const Clock::time_point end = Clock::now();
    sink.Drain();
    // asked[k] is when key k was asked for: the gaps between the typed
    // letters, then the time from the Enter to the return.
    const std::size_t firstLetter = 35, enter = 35 + kTyped;
    typing += std::chrono::duration<double, std::micro>(keys.asked[enter] - keys.asked[firstLetter]).count();
    typed += kTyped;
    leaving += std::chrono::duration<double, std::micro>(end - keys.asked[enter]).count();
    ++left;
  }
  CloseReturn(p);
  state.counters["us_per_key"] = typing / static_cast<double>(typed);
  state.counters["us_to_leave"] = leaving / static_cast<double>(left);
}
BENCHMARK(FieldEditorTyping)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
