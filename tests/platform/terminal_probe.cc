// A small program for the terminal tests: it runs on the real platform,
// draws a fixed picture (line characters, shades, every colour, blinking
// text, a visible cursor) and writes every key it receives on the screen, so
// that a test driving it inside a terminal multiplexer can read back what
// reached the terminal and what came in.
//
// Keys with a meaning of their own (they are listed as well):
//   c  shows or hides the cursor;
//   Z  runs the interactive shell, then writes "BACK FROM SHELL";
//   q  ends the program.
// On the way out it prints, after the terminal is restored, "probe ended
// normally" or "probe stopped by signal N" (exit status 128 + N).
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "platform/real_platform.h"

namespace {

using vantrel::Key;
using vantrel::Screen;

constexpr int kLogRow = 10;  // the key log: rows 10 to 13
constexpr int kShellRow = 15;
constexpr int kCursorRow = 20, kCursorCol = 33;

void DrawPicture(Screen& s) {
  s.SetColour(7, 0);
  s.Clear();
  s.PrintAt(1, 1, std::string(20, static_cast<char>(196)));
  s.PrintAt(2, 1, std::string(20, static_cast<char>(205)));
  s.PrintAt(3, 1, "\xB0\xB1\xB2\xDB");
  // Row 4: an "F" in each foreground colour on black; row 5: a "B" in white
  // on each background colour.
  for (int c = 0; c < 16; ++c) {
    s.SetColour(c, 0);
    s.PrintAt(4, 1 + c, "F");
    s.SetColour(15, c);
    s.PrintAt(5, 1 + c, "B");
  }
  s.SetColour(30, 0);
  s.PrintAt(6, 1, "BLINK");
  s.SetColour(14, 0);
  s.PrintAt(6, 7, "STEADY");
  s.SetColour(15, 3);
  s.PrintAt(7, 1, "HILITE");
  s.SetColour(7, 0);
  s.PrintAt(8, 1, "\x82\xE1\xE3\xAB");  // é ß π ½
  s.PrintAt(kLogRow, 1, "KEYS:");
  s.PrintAt(24, 1, "PID " + std::to_string(getpid()));
}

std::string Token(const Key& k) {
  if (k.kind == Key::Kind::kExtended) return "E" + std::to_string(k.scan) + ";";
  return "C" + std::to_string(k.ch) + ";";
}

int Run() {
  std::unique_ptr<vantrel::RealPlatform> machine;
  try {
    machine = std::make_unique<vantrel::RealPlatform>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "probe: %s\n", e.what());
    return 1;
  }
  int status = 0;
  try {
    auto p = machine->Get();
    DrawPicture(p.screen);
    std::string log;
    p.screen.Locate(kCursorRow, kCursorCol);
    p.display.Present(p.screen);
    for (;;) {
      Key k = p.keyboard.Wait(std::nullopt);
      if (k.IsNone()) continue;
      log += Token(k);
      p.screen.SetColour(7, 0);
      p.screen.PrintAt(kLogRow, 6, log);
      if (k.Is('c')) p.screen.SetCursorVisible(!p.screen.CursorVisible());
      if (k.Is('Z')) {
        p.shell.RunInteractive();
        p.screen.PrintAt(kShellRow, 1, "BACK FROM SHELL");
      }
      p.screen.Locate(kCursorRow, kCursorCol);
      p.display.Present(p.screen);
      if (k.Is('q')) break;
    }
  } catch (const vantrel::TerminateRequest& t) {
    status = 128 + t.signal;
  }
  machine.reset();
  if (status)
    std::printf("probe stopped by signal %d\n", status - 128);
  else
    std::printf("probe ended normally\n");
  return status;
}

}  // namespace

int main() { return Run(); }
