// The user's terminal as the program's display, keyboard and speaker, driven
// through ncursesw.  This is the only module that talks to curses; curses.h
// stays inside curses_terminal.cc so that its macros never reach the rest of
// the program.
//
// The screen model is drawn at the top-left of the terminal, each CP437 byte
// as its Unicode glyph, in the colours of the 16-colour text palette.  Keys
// come back in the PC keyboard's terms: characters as CP437 bytes, cursor and
// function keys as extended keys with their scan codes.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/devices.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

// curses' own screen type (curses.h calls it SCREEN).
struct screen;

namespace vantrel {

// The terminal is smaller than the 80 columns and 25 rows the program draws
// on.  Thrown by the CursesTerminal constructor after curses has been ended
// again, so the message can go straight to the user.
class TerminalTooSmall : public std::runtime_error {
 public:
  TerminalTooSmall(int columns, int rows);
  int columns;
  int rows;
};

// The signal (SIGTERM, SIGHUP, SIGINT or SIGQUIT) that asked the program to
// end, or 0.  Set by the handlers InstallTerminateHandlers installs; the
// terminal's Poll turns it into a TerminateRequest.
int PendingTerminateSignal();

// Installs handlers for SIGTERM, SIGHUP, SIGINT and SIGQUIT that only note
// the signal.  Call before the terminal starts, so that curses keeps its
// hands off these signals and the program can unwind and restore the
// terminal in order.
void InstallTerminateHandlers();

class CursesTerminal : public Display, public Keyboard, public Speaker {
 public:
  // Starts curses on `out`/`in` for terminal type `term` (nullptr: $TERM).
  // Throws TerminalTooSmall, or std::runtime_error when the terminal type
  // is unknown.
  explicit CursesTerminal(std::FILE* out = stdout, std::FILE* in = stdin,
                          const char* term = nullptr);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  // Display: sends the cells that changed since the last call.
  void Present(const Screen& screen) override;
  // Keyboard: waits at most about 10 ms for a key.  Throws TerminateRequest
  // once a terminate signal has arrived, and (as SIGHUP) when the input has
  // ended or the terminal is gone.
  Key Poll() override;
  // Speaker: the terminal bell.
  void Beep() override;

  // Hands the terminal to another program (its normal modes back) and takes
  // it back afterwards: Resume draws the last picture again at once (as a
  // change of the terminal's size does), and the next Present sends every
  // cell.
  void Suspend();
  void Resume();

  // Ends curses and gives the terminal its normal modes back.  Safe to call
  // more than once and in any state; afterwards Present and Beep do nothing
  // and Poll only reports terminate requests.
  void Restore();

  // Colours the terminal offers (8, 16, 256, ...; 0 without colour).
  int Colours() const { return colours_; }

 private:
  struct Look {
    unsigned attrs = 0;  // curses attr_t
    short pair = 0;
  };

  Look LookOf(int fg, int bg);
  void DrawCell(int row, int col, const Cell& cell);
  // Draws the picture last presented again, on a cleared terminal.
  void RedrawShown();
  short PairOf(short cursesFg, short cursesBg);
  void Select() const;

  ::screen* term_ = nullptr;
  std::FILE* out_ = nullptr;
  bool ended_ = false;
  bool suspended_ = false;
  int colours_ = 0;
  int pairLimit_ = 0;
  short nextPair_ = 1;
  // Colour pair of each curses foreground/background combination; 0 until
  // first used.
  std::vector<short> pairs_;
  // Look of each palette combination (foreground 0-31, background 0-15).
  std::array<Look, 32 * 16> looks_{};
  std::array<bool, 32 * 16> lookKnown_{};
  // What the terminal shows, as the last Present left it.
  std::array<std::array<Cell, Screen::kCols>, Screen::kRows> shown_{};
  std::uint64_t shownVersion_ = 0;
  bool repaintAll_ = true;
  int cursorShown_ = -1;  // curses cursor visibility last set
  int cursorRow_ = 0, cursorCol_ = 0;
  int emptyWaits_ = 0;  // polls in a row whose wait ended at once
};

}  // namespace vantrel
