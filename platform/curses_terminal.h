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
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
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
// terminal's Poll and Wait turn it into a TerminateRequest.
int PendingTerminateSignal();

// Installs handlers for SIGTERM, SIGHUP, SIGINT and SIGQUIT that only note
// the signal and wake a waiting keyboard.  Call before the terminal starts,
// so that curses keeps its hands off these signals and the program can
// unwind and restore the terminal in order.
void InstallTerminateHandlers();

// To be called as the program ends, once the terminal has been restored:
// leaves the terminal's session, so that the signals of its hang-up (SIGHUP
// and SIGCONT, sent to its foreground process group as the session's leader
// exits after the terminal closed) no longer reach the program while it
// finishes.  A SIGCONT throws away a stop that is
// pending; something that stops the program at its end and waits for the
// stop (the leak check of a sanitizer build does) would wait for ever, and
// the program with it.  Where the program leads its own process group (a
// shell's job) it stays where it is.
void LeaveTerminalSession();

// The notice shown instead of the picture while the terminal is smaller than
// 80 columns and 25 rows: "The window must be at least 80x25; it is 40x10."
std::string SizeNotice(int columns, int rows);
// The notice laid out for the window it speaks of: the sentence wrapped at
// blanks when it fits, otherwise a shorter wording, and at the least the
// current size alone, so that the size stays readable in any window.  With
// `lastCellWritable` false the bottom-right cell is left empty.
std::vector<std::string> SizeNoticeLines(int columns, int rows, bool lastCellWritable = true);

class CursesTerminal : public Display, public Keyboard, public Speaker {
 public:
  // Starts curses on `out`/`in` for terminal type `term` (nullptr: $TERM).
  // Throws TerminalTooSmall, or std::runtime_error when the terminal type
  // is unknown or cannot address the cursor ("dumb").
  explicit CursesTerminal(std::FILE* out = stdout, std::FILE* in = stdin,
                          const char* term = nullptr);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  // Display: sends the cells that changed since the last call.
  void Present(const Screen& screen) override;
  // Keyboard: Poll waits at most about 10 ms for a key; Wait sleeps until a
  // key comes (or its limit passes), woken by nothing else but the signals
  // below.  Both throw TerminateRequest once a terminate signal has arrived,
  // and (as SIGHUP) when the input has ended or the terminal is gone.
  //
  // While waiting they also look after the terminal: Ctrl-L draws the whole
  // picture again (it never reaches the program as a key); Ctrl-Z hands the
  // terminal back and stops the program, and when it is continued the
  // terminal modes are set again and the whole picture is sent; a terminal
  // made smaller than 80 x 25 shows SizeNotice instead of the picture (keys
  // typed meanwhile are dropped, as nobody can see what they would do) and
  // gets the picture back when it is large enough again.
  Key Poll() override;
  Key Wait(std::optional<std::chrono::milliseconds> limit) override;
  // Drops what was typed and not read yet.
  void DiscardTypeAhead() override;
  // Sleeps for `time` without reading the input, woken early by nothing but
  // the signals above; a terminate signal throws TerminateRequest.
  void Rest(std::chrono::milliseconds time) override;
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

  // When Poll or Wait ended the program because its input ended (rather
  // than for a signal), the reason in words for the user: "standard input
  // is not a terminal, and it has ended" or "the terminal's input has
  // ended"; empty otherwise.
  std::string InputEndedReason() const;

  // Colours the terminal offers (8, 16, 256, ...; 0 without colour).
  int Colours() const { return colours_; }

 private:
  // How a palette colour pair is drawn on this terminal: attributes and the
  // terminal's colour numbers (-1: leave the colour alone).
  struct Look {
    bool blink = false, bold = false, reverse = false;
    short fg = -1, bg = -1;
    bool operator==(const Look&) const = default;
  };

  // Curses reads the keys and keeps the terminal modes; the picture is sent
  // by this class itself, with the terminal's own control strings, so that
  // an update carries only the changed cells and the attribute changes they
  // need (curses would reset the attributes after every update).
  void LoadControlStrings();
  Look LookOf(int fg, int bg) const;
  void MoveTo(int row, int col);  // 0-based
  void SetLook(const Look& want);
  void PutCell(int row, int col, const Cell& cell);
  void ShowCursor(bool visible);
  void Flush();
  // Sends normal attributes and puts the cursor on the last row, before the
  // terminal goes back to its normal modes; curses learns where it is.
  void ParkForHandOver();
  // Draws the picture last presented again, on a cleared terminal (or the
  // size notice while the terminal is too small).
  void RedrawShown();
  void Select() const;
  // Sends a terminfo string through curses' output routine, which obeys
  // the padding it asks for instead of printing it.
  void Emit(const std::string& control, int affectedLines = 1);
  // One read of what curses holds or the terminal has sent, without
  // waiting (but for the rest of a key's sequence).
  enum class Read { kKey, kConsumed, kNothing };
  Read ReadKey(Key& key);
  // Acts on the stop, continue and window-size signals noted since the
  // last look.
  void TakeSignals();
  void StopForJobControl();
  // Reads the terminal's size anew and follows it.
  void FollowSize();
  bool TooSmall() const { return lines_ < Screen::kRows || columns_ < Screen::kCols; }

  ::screen* term_ = nullptr;
  std::FILE* out_ = nullptr;
  bool ended_ = false;
  bool suspended_ = false;
  int colours_ = 0;
  int lines_ = 0, columns_ = 0;
  bool skipLastCell_ = false;  // writing the bottom-right cell would scroll
  // Control strings.
  std::string clear_, sgr0_, blink_, bold_, reverse_;
  std::array<std::string, 16> setaf_{}, setab_{};
  std::vector<std::string> cup_;  // by row * 80 + column
  std::array<std::string, 256> glyph_{};
  // Output being built, and what the terminal is known to be in.
  std::string buffer_;
  Look current_{};
  bool currentKnown_ = false;
  int termRow_ = -1, termCol_ = -1;  // where the terminal's cursor is; -1 unknown
  // What the terminal shows, as the last Present left it.
  std::array<std::array<Cell, Screen::kCols>, Screen::kRows> shown_{};
  std::uint64_t shownVersion_ = 0;
  bool repaintAll_ = true;
  int cursorShown_ = -1;  // cursor visibility last set
  int cursorRow_ = 0, cursorCol_ = 0;
  int emptyWaits_ = 0;  // reads in a row that found the input ready but empty
  bool inputEnded_ = false;
  int inFd_ = -1, outFd_ = -1;
};

}  // namespace vantrel
