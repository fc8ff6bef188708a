// The terminal back-end on ncursesw.  See curses_terminal.h.
#include "platform/curses_terminal.h"

#include <langinfo.h>
#include <signal.h>
#include <strings.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "platform/cp437.h"

// Last, so that curses' macros cannot disturb the headers above.
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

namespace vantrel {
namespace {

// ---------------------------------------------------------------------------
// Terminate requests.

volatile std::sig_atomic_t gTerminateSignal = 0;

void NoteTerminateSignal(int signalNumber) { gTerminateSignal = signalNumber; }

// ---------------------------------------------------------------------------
// Colours.

// The 16 colours of the text palette, in their PC order, as the curses base
// colour and whether it is the bright variant.  On a terminal with 16 or
// more colours the bright variant is colour base + 8; with only 8 colours a
// bright foreground is drawn bold and a bright background in its base
// colour.
struct PaletteColour {
  short base;
  bool bright;
};
constexpr std::array<PaletteColour, 16> kPalette = {{
    {COLOR_BLACK, false},    // 0 black
    {COLOR_BLUE, false},     // 1 blue
    {COLOR_GREEN, false},    // 2 green
    {COLOR_CYAN, false},     // 3 cyan
    {COLOR_RED, false},      // 4 red
    {COLOR_MAGENTA, false},  // 5 magenta
    {COLOR_YELLOW, false},   // 6 brown
    {COLOR_WHITE, false},    // 7 light grey
    {COLOR_BLACK, true},     // 8 dark grey
    {COLOR_BLUE, true},      // 9 light blue
    {COLOR_GREEN, true},     // 10 light green
    {COLOR_CYAN, true},      // 11 light cyan
    {COLOR_RED, true},       // 12 light red
    {COLOR_MAGENTA, true},   // 13 light magenta
    {COLOR_YELLOW, true},    // 14 yellow
    {COLOR_WHITE, true},     // 15 white
}};

constexpr int kBlinkBase = 16;  // foreground 16-31: colour 0-15 blinking

// ---------------------------------------------------------------------------
// Keys.

// Curses key codes of the extended keys, with the scan code each stands for.
struct ExtendedKey {
  int curses;
  std::uint8_t scan;
};
constexpr ExtendedKey kExtendedKeys[] = {
    {KEY_UP, scan::kUp},        {KEY_DOWN, scan::kDown},     {KEY_LEFT, scan::kLeft},
    {KEY_RIGHT, scan::kRight},  {KEY_PPAGE, scan::kPageUp},  {KEY_NPAGE, scan::kPageDown},
    {KEY_IC, scan::kInsert},    {KEY_DC, scan::kDelete},     {KEY_HOME, scan::kHome},
    {KEY_END, scan::kEnd},      {KEY_F(1), scan::kF1},       {KEY_F(2), scan::kF2},
    {KEY_F(3), scan::kF3},      {KEY_F(4), scan::kF4},       {KEY_F(5), scan::kF5},
    {KEY_F(6), scan::kF6},      {KEY_F(7), scan::kF7},       {KEY_F(8), scan::kF8},
    {KEY_F(9), scan::kF9},      {KEY_F(10), scan::kF10},
    // The corners of the numeric keypad, and the names some terminals give
    // Home and End.
    {KEY_A1, scan::kHome},      {KEY_C1, scan::kEnd},        {KEY_A3, scan::kPageUp},
    {KEY_C3, scan::kPageDown},  {KEY_FIND, scan::kHome},     {KEY_SELECT, scan::kEnd},
};

Key FromKeyCode(wint_t code) {
  const int c = static_cast<int>(code);
  if (c == KEY_ENTER) return Key::Char(keys::kEnter);
  if (c == KEY_BACKSPACE) return Key::Char(keys::kBackspace);
  for (const auto& k : kExtendedKeys)
    if (k.curses == c) return Key::Extended(k.scan);
  return Key::None();
}

Key FromCharacter(wint_t ch) {
  switch (ch) {
    case L'\r':
    case L'\n':
      return Key::Char(keys::kEnter);
    case 127:
    case 8:
      return Key::Char(keys::kBackspace);
    case 0:
      return Key::None();
    default:
      break;
  }
  if (ch < 0x80) return Key::Char(static_cast<unsigned char>(ch));
  // Beyond ASCII only the upper half of the code page: the glyphs of the
  // control bytes (an arrow for Escape, a note for Enter) must not act as
  // those keys.
  auto byte = UnicodeToCp437(static_cast<char32_t>(ch));
  if (byte && *byte >= 0x80) return Key::Char(*byte);
  return Key::None();
}

// ---------------------------------------------------------------------------
// Characters.

bool CodesetIsUtf8() {
  const char* cs = nl_langinfo(CODESET);
  return cs && (strcasecmp(cs, "UTF-8") == 0 || strcasecmp(cs, "UTF8") == 0);
}

// Character handling in UTF-8, from the user's locale when it is a UTF-8
// one, otherwise from a UTF-8 locale the system has.  Only the character
// type category changes: number and date formats stay as they were.
void UseUtf8Characters() {
  if (std::setlocale(LC_CTYPE, "") && CodesetIsUtf8()) return;
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
    if (std::setlocale(LC_CTYPE, name) && CodesetIsUtf8()) return;
}

// The wide character drawn for each CP437 byte: its glyph, or "?" where the
// locale cannot show the glyph in one column.
std::array<wchar_t, 256> GlyphTable() {
  std::array<wchar_t, 256> t{};
  for (int b = 0; b < 256; ++b) {
    auto w = static_cast<wchar_t>(Cp437ToUnicode(static_cast<std::uint8_t>(b)));
    t[static_cast<std::size_t>(b)] = (w < 0x80 || wcwidth(w) == 1) ? w : L'?';
  }
  return t;
}

const std::array<wchar_t, 256>& Glyphs() {
  static const std::array<wchar_t, 256> table = GlyphTable();
  return table;
}

// The number of waits for a key in a row that end at once with nothing,
// after which the terminal is taken to be gone.
constexpr int kEmptyWaitsOfALostTerminal = 100;

void SleepMs(long ms) {
  timespec ts{0, ms * 1000000L};
  nanosleep(&ts, nullptr);
}

}  // namespace

// ---------------------------------------------------------------------------

int PendingTerminateSignal() { return gTerminateSignal; }

void InstallTerminateHandlers() {
  struct sigaction action {};
  action.sa_handler = NoteTerminateSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a waiting read returns at once
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    // A signal the program was started with ignored (nohup) stays ignored.
    if (old.sa_handler == SIG_IGN) continue;
    sigaction(sig, &action, nullptr);
  }
}

TerminalTooSmall::TerminalTooSmall(int cols, int rowCount)
    : std::runtime_error("the terminal has " + std::to_string(cols) + " columns and " +
                         std::to_string(rowCount) + " rows; at least " +
                         std::to_string(Screen::kCols) + " columns and " +
                         std::to_string(Screen::kRows) + " rows are needed"),
      columns(cols),
      rows(rowCount) {}

CursesTerminal::CursesTerminal(std::FILE* out, std::FILE* in, const char* term) : out_(out) {
  UseUtf8Characters();
  term_ = newterm(term, out, in);
  if (!term_) {
    ended_ = true;
    const char* name = term ? term : std::getenv("TERM");
    if (!name || !*name) throw std::runtime_error("the terminal type is not set (TERM)");
    throw std::runtime_error(std::string("cannot use the terminal type \"") + name + "\"");
  }
  const int rowCount = getmaxy(stdscr);
  const int cols = getmaxx(stdscr);
  if (rowCount < Screen::kRows || cols < Screen::kCols) {
    endwin();
    delscreen(term_);
    term_ = nullptr;
    ended_ = true;
    throw TerminalTooSmall(cols, rowCount);
  }
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(25);
  wtimeout(stdscr, 10);
  if (has_colors() && start_color() == OK) {
    // Every cell is drawn in a pair of its own; colour pair 0 (used only
    // between updates and for the area beyond 80x25) is the terminal's own
    // default, so that going back to it costs no colour sequences.
    use_default_colors();
    colours_ = COLORS;
    pairLimit_ = COLOR_PAIRS < 32767 ? COLOR_PAIRS : 32767;
  }
  pairs_.assign(16 * 16, 0);
  Glyphs();  // built now, under the UTF-8 character type
}

CursesTerminal::~CursesTerminal() {
  Restore();
  if (term_) delscreen(term_);
}

void CursesTerminal::Select() const {
  if (term_) set_term(term_);
}

void CursesTerminal::Restore() {
  if (ended_) return;
  ended_ = true;
  if (!suspended_) {
    Select();
    endwin();
  }
  suspended_ = false;
  if (out_) std::fflush(out_);
}

void CursesTerminal::Suspend() {
  if (ended_ || suspended_) return;
  Select();
  def_prog_mode();
  endwin();
  suspended_ = true;
  if (out_) std::fflush(out_);
}

void CursesTerminal::Resume() {
  if (ended_ || !suspended_) return;
  Select();
  reset_prog_mode();
  suspended_ = false;
  // Whatever the other program left on the terminal goes: the picture comes
  // back at once, and the next Present sends every cell again.
  RedrawShown();
}

void CursesTerminal::DrawCell(int row, int col, const Cell& cell) {
  const Look look = LookOf(cell.fg, cell.bg);
  const wchar_t text[2] = {Glyphs()[cell.ch], L'\0'};
  cchar_t cc;
  setcchar(&cc, text, static_cast<attr_t>(look.attrs), look.pair, nullptr);
  mvwadd_wch(stdscr, row, col, &cc);
}

void CursesTerminal::RedrawShown() {
  for (int r = 0; r < Screen::kRows; ++r)
    for (int c = 0; c < Screen::kCols; ++c)
      DrawCell(r, c, shown_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  wmove(stdscr, cursorRow_, cursorCol_);
  clearok(curscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
  repaintAll_ = true;
  cursorShown_ = -1;
}

short CursesTerminal::PairOf(short cursesFg, short cursesBg) {
  short& pair = pairs_[static_cast<std::size_t>(cursesFg * 16 + cursesBg)];
  if (pair == 0 && nextPair_ < pairLimit_ && init_pair(nextPair_, cursesFg, cursesBg) == OK)
    pair = nextPair_++;
  return pair;
}

CursesTerminal::Look CursesTerminal::LookOf(int fg, int bg) {
  const auto index = static_cast<std::size_t>(fg * 16 + bg);
  if (lookKnown_[index]) return looks_[index];
  const bool blink = fg >= kBlinkBase;
  const PaletteColour& f = kPalette[static_cast<std::size_t>(fg % kBlinkBase)];
  const PaletteColour& b = kPalette[static_cast<std::size_t>(bg)];
  attr_t attrs = blink ? A_BLINK : A_NORMAL;
  short pair = 0;
  if (colours_ >= 16) {
    pair = PairOf(static_cast<short>(f.base + (f.bright ? 8 : 0)),
                  static_cast<short>(b.base + (b.bright ? 8 : 0)));
  }
  if (pair == 0 && colours_ >= 8) {
    // Eight colours (or no pair left for the bright ones).
    pair = PairOf(f.base, b.base);
    if (f.bright) attrs |= A_BOLD;
  }
  if (colours_ < 8) {
    // No colour: bright text bold, text on a coloured ground reversed.
    if (f.bright) attrs |= A_BOLD;
    if (bg != 0) attrs |= A_REVERSE;
  }
  Look look{static_cast<unsigned>(attrs), pair};
  looks_[index] = look;
  lookKnown_[index] = true;
  return look;
}

void CursesTerminal::Present(const Screen& screen) {
  if (ended_ || suspended_) return;
  if (!repaintAll_ && screen.Version() == shownVersion_) return;
  Select();
  const bool all = repaintAll_;
  if (all) clearok(curscr, TRUE);
  // A row's cells lie side by side in the screen model, so a row that did
  // not change is passed over with one comparison.
  const bool rowsContiguous = &screen.At(1, Screen::kCols) == &screen.At(1, 1) + (Screen::kCols - 1);
  for (int r = 0; r < Screen::kRows; ++r) {
    auto& shownRow = shown_[static_cast<std::size_t>(r)];
    if (!all && rowsContiguous &&
        std::equal(shownRow.begin(), shownRow.end(), &screen.At(r + 1, 1)))
      continue;
    for (int c = 0; c < Screen::kCols; ++c) {
      const Cell& cell = screen.At(r + 1, c + 1);
      Cell& shown = shownRow[static_cast<std::size_t>(c)];
      if (!all && cell == shown) continue;
      shown = cell;
      DrawCell(r, c, cell);
    }
  }
  const int wantCursor = screen.CursorVisible() ? 1 : 0;
  if (wantCursor != cursorShown_) {
    curs_set(wantCursor);
    leaveok(stdscr, wantCursor ? FALSE : TRUE);
    cursorShown_ = wantCursor;
  }
  cursorRow_ = screen.CursorRow() - 1;
  cursorCol_ = screen.CursorCol() - 1;
  if (wantCursor) wmove(stdscr, cursorRow_, cursorCol_);
  wnoutrefresh(stdscr);
  doupdate();
  shownVersion_ = screen.Version();
  repaintAll_ = false;
}

Key CursesTerminal::Poll() {
  if (int sig = PendingTerminateSignal()) throw TerminateRequest(sig);
  if (ended_ || suspended_) {
    SleepMs(10);
    return Key::None();
  }
  Select();
  wint_t ch = 0;
  const auto start = std::chrono::steady_clock::now();
  const int rc = wget_wch(stdscr, &ch);
  if (rc == ERR) {
    // Nothing came, or a signal cut the wait short.
    if (int sig = PendingTerminateSignal()) throw TerminateRequest(sig);
    // A wait that ends at once with nothing means the input is at its end
    // or gone (the terminal was closed without a hang-up signal).  Nobody
    // can answer any more: the program ends as on a hang-up instead of
    // polling on at full speed.
    if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(2)) {
      if (++emptyWaits_ >= kEmptyWaitsOfALostTerminal) throw TerminateRequest(SIGHUP);
    } else {
      emptyWaits_ = 0;
    }
    return Key::None();
  }
  emptyWaits_ = 0;
  if (rc == KEY_CODE_YES) {
    if (static_cast<int>(ch) == KEY_RESIZE) {
      // Curses has cut or widened its picture to the new size and the
      // terminal shows garbage or nothing: the picture is drawn again at
      // once, without waiting for the program's next Present.
      RedrawShown();
      return Key::None();
    }
    return FromKeyCode(ch);
  }
  return FromCharacter(ch);
}

void CursesTerminal::Beep() {
  if (ended_ || suspended_) return;
  Select();
  beep();
}

}  // namespace vantrel
