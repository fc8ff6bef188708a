// What one Present costs: the curses terminal (TERM=xterm-256color, 80x25)
// writing into a pipe that the benchmark drains and counts, so the figures
// are the CPU time of the program's side and the bytes a real terminal would
// receive.
//
//   PresentAfterKeyEdit  a key typed into (or rubbed out of) a field being
//                        edited: two cells of one row change.
//   PresentUnchanged     nothing changed since the last Present.
//   PresentNewScreen     another data-entry screen: rows 1 to 23 change in
//                        every cell.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "benchmarks/terminal_sink.h"
#include "platform/curses_terminal.h"

namespace {

using vantrel::CursesTerminal;
using vantrel::Screen;

using vantrel::bench::CountingSink;

struct Bench {
  vantrel::bench::TerminalSink t;
  CountingSink& sink = t.sink();
  CursesTerminal* terminal = &t.terminal();
};

// A data-entry screen: title, lines, a form image in 3 on 0, field values in
// 7 on 0, help lines, and the SSN field at row 8, column 45 being edited.
constexpr int kFieldRow = 8, kFieldCol = 45;

void DrawEntryScreen(Screen& s, char fill, int fg = 3, int bg = 0) {
  s.SetColour(fg, bg);
  s.Clear();
  s.PrintAt(1, 21, "VANTREL Version 10.1 Release H PC/MS-DOS");
  s.PrintAt(2, 1, std::string(80, static_cast<char>(196)));
  for (int r = 3; r <= 21; ++r) {
    std::string line = "  " + std::to_string(r) + " Line text of the form image ";
    line += std::string(80 - line.size() - 2, fill);
    s.PrintAt(r, 1, line);
  }
  s.PrintAt(22, 1, std::string(80, static_cast<char>(196)));
  s.PrintAt(23, 1, std::string(80, fill));
  s.SetColour(7, 0);
  s.PrintAt(12, 50, "1250");
  s.PrintAt(14, 50, "JOHN Q SAMPLE");
  s.SetColour(2, 0);
  s.PrintAt(24, 1, "Use Cursor Keys to Move inside Screen. Page Up/Down to change Screens.");
  s.PrintAt(25, 1, "Or Press ");
  s.SetColour(15, 0);
  s.Print("ESCAPE ");
  s.SetColour(2, 0);
  s.Print("to go back to previous menu.");
  s.SetCursorVisible(false);
}

// The field as the editor shows it with `typed` characters and the cursor
// just past them.
void DrawField(Screen& s, const std::string& typed) {
  s.SetColour(15, 3);
  s.PrintAt(kFieldRow, kFieldCol, typed);
  s.SetColour(30, 0);
  s.Print("_");
  s.SetColour(7, 0);
  s.Print(std::string(9 - typed.size() - 1, ' '));
}

// Drains the pipe often enough that curses never waits for it; the draining
// is not timed.
class Drainer {
 public:
  Drainer(CountingSink& sink, long bytesPerPresent)
      : sink_(sink), every_(std::max(1L, sink.capacity() / (4 * std::max(1L, bytesPerPresent)))) {}
  void Tick(benchmark::State& state) {
    if (++n_ % every_ != 0) return;
    state.PauseTiming();
    bytes_ += sink_.Drain();
    state.ResumeTiming();
  }
  long Finish() { return bytes_ += sink_.Drain(); }

 private:
  CountingSink& sink_;
  long every_;
  long n_ = 0;
  long bytes_ = 0;
};

void Report(benchmark::State& state, long bytes) {
  state.counters["bytes_per_present"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

void PresentAfterKeyEdit(benchmark::State& state) {
  Bench b;
  Screen s;
  DrawEntryScreen(s, '.');
  DrawField(s, "1234");
  b.terminal->Present(s);
  b.sink.Drain();
  // One edit to size the draining.
  DrawField(s, "12345");
  b.terminal->Present(s);
  Drainer drain(b.sink, b.sink.Drain());
  bool longer = false;
  for (auto _ : state) {
    DrawField(s, longer ? "12345" : "1234");  // a digit typed, or rubbed out
    longer = !longer;
    b.terminal->Present(s);
    drain.Tick(state);
  }
  Report(state, drain.Finish());
}
BENCHMARK(PresentAfterKeyEdit);

void PresentUnchanged(benchmark::State& state) {
  Bench b;
  Screen s;
  DrawEntryScreen(s, '.');
  b.terminal->Present(s);
  b.sink.Drain();
  Drainer drain(b.sink, 1);
  for (auto _ : state) {
    b.terminal->Present(s);
    drain.Tick(state);
  }
  Report(state, drain.Finish());
}
BENCHMARK(PresentUnchanged);

void PresentNewScreen(benchmark::State& state) {
  Bench b;
  Screen s;
  DrawEntryScreen(s, '.');
  b.terminal->Present(s);
  b.sink.Drain();
  // The other picture has other characters and colours in every cell.
  DrawEntryScreen(s, ':', 14, 1);
  b.terminal->Present(s);
  Drainer drain(b.sink, b.sink.Drain());
  bool flip = false;
  for (auto _ : state) {
    state.PauseTiming();
    if (flip)
      DrawEntryScreen(s, ':', 14, 1);
    else
      DrawEntryScreen(s, '.');
    flip = !flip;
    state.ResumeTiming();
    b.terminal->Present(s);
    drain.Tick(state);
  }
  Report(state, drain.Finish());
}
BENCHMARK(PresentNewScreen);

}  // namespace

