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
#include <climits>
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
  lines_ = rowCount;
  columns_ = cols;
  LoadControlStrings();
  // Curses clears the terminal on its first update; after that the picture
  // is this class's.
  wnoutrefresh(stdscr);
  doupdate();
}

CursesTerminal::~CursesTerminal() {
  Restore();
  if (term_) delscreen(term_);
}

void CursesTerminal::Select() const {
  if (term_) set_term(term_);
}

void CursesTerminal::LoadControlStrings() {
  auto cap = [](const char* name) -> std::string {
    const char* v = tigetstr(name);
    return (v && v != reinterpret_cast<const char*>(-1)) ? std::string(v) : std::string();
  };
  const int colours = tigetnum("colors");
  colours_ = colours > 0 ? colours : 0;
  clear_ = cap("clear");
  sgr0_ = cap("sgr0");
  blink_ = cap("blink");
  bold_ = cap("bold");
  reverse_ = cap("rev");
  const std::string setaf = cap("setaf"), setab = cap("setab");
  for (int c = 0; c < 16 && c < colours_; ++c) {
    if (!setaf.empty()) setaf_[static_cast<std::size_t>(c)] = tparm(setaf.c_str(), c);
    if (!setab.empty()) setab_[static_cast<std::size_t>(c)] = tparm(setab.c_str(), c);
  }
  const std::string cup = cap("cup");
  cup_.assign(static_cast<std::size_t>(Screen::kRows * Screen::kCols), std::string());
  for (int r = 0; r < Screen::kRows; ++r)
    for (int c = 0; c < Screen::kCols && !cup.empty(); ++c)
      cup_[static_cast<std::size_t>(r * Screen::kCols + c)] = tparm(cup.c_str(), r, c);
  // On a terminal that wraps at the margin without the delayed wrap, its
  // bottom-right cell would scroll the picture: it stays unwritten.
  skipLastCell_ = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  // The glyph of every CP437 byte in the terminal's character encoding.
  for (int b = 0; b < 256; ++b) {
    std::mbstate_t state{};
    char bytes[MB_LEN_MAX + 1] = {};
    std::size_t n = std::wcrtomb(bytes, Glyphs()[static_cast<std::size_t>(b)], &state);
    glyph_[static_cast<std::size_t>(b)] =
        n == static_cast<std::size_t>(-1) ? std::string("?") : std::string(bytes, n);
  }
}

void CursesTerminal::Flush() {
  if (buffer_.empty()) return;
  std::fwrite(buffer_.data(), 1, buffer_.size(), out_);
  std::fflush(out_);
  buffer_.clear();
}

void CursesTerminal::ParkForHandOver() {
  // Normal attributes, and the cursor where curses believes it to be (it
  // moves on from there when it hands the terminal over).
  buffer_ += sgr0_;
  currentKnown_ = false;
  int y = 0, x = 0;
  getyx(curscr, y, x);
  if (const char* cup = tigetstr("cup"); cup && cup != reinterpret_cast<const char*>(-1))
    buffer_ += tparm(cup, y, x);
  termRow_ = termCol_ = -1;
  Flush();
}

void CursesTerminal::Restore() {
  if (ended_) return;
  ended_ = true;
  if (!suspended_) {
    Select();
    ParkForHandOver();
    endwin();
  }
  suspended_ = false;
  if (out_) std::fflush(out_);
}

void CursesTerminal::Suspend() {
  if (ended_ || suspended_) return;
  Select();
  ParkForHandOver();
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
  // Curses takes the terminal back (its own empty picture, the alternate
  // screen where the terminal has one), then this picture goes on top.
  wnoutrefresh(stdscr);
  doupdate();
  cursorShown_ = -1;
  // Whatever the other program left on the terminal goes: the picture comes
  // back at once, and the next Present sends every cell again.
  RedrawShown();
}

CursesTerminal::Look CursesTerminal::LookOf(int fg, int bg) const {
  const bool blink = fg >= kBlinkBase;
  const PaletteColour& f = kPalette[static_cast<std::size_t>(fg % kBlinkBase)];
  const PaletteColour& b = kPalette[static_cast<std::size_t>(bg)];
  Look look;
  look.blink = blink;
  if (colours_ >= 16) {
    look.fg = static_cast<short>(f.base + (f.bright ? 8 : 0));
    look.bg = static_cast<short>(b.base + (b.bright ? 8 : 0));
  } else if (colours_ >= 8) {
    // Eight colours: a bright foreground is drawn bold, a bright background
    // in its base colour.
    look.fg = f.base;
    look.bg = b.base;
    look.bold = f.bright;
  } else {
    // No colour: bright text bold, text on a coloured ground reversed.
    look.bold = f.bright;
    look.reverse = bg != 0;
  }
  return look;
}

void CursesTerminal::MoveTo(int row, int col) {
  if (row == termRow_ && col == termCol_) return;
  buffer_ += cup_[static_cast<std::size_t>(row * Screen::kCols + col)];
  termRow_ = row;
  termCol_ = col;
}

void CursesTerminal::SetLook(const Look& want) {
  if (currentKnown_ && want == current_) return;
  // Attributes can only be switched off all together.
  if (!currentKnown_ || (current_.blink && !want.blink) || (current_.bold && !want.bold) ||
      (current_.reverse && !want.reverse)) {
    buffer_ += sgr0_;
    current_ = Look{};
    currentKnown_ = true;
  }
  if (want.blink && !current_.blink) buffer_ += blink_;
  if (want.bold && !current_.bold) buffer_ += bold_;
  if (want.reverse && !current_.reverse) buffer_ += reverse_;
  if (want.fg >= 0 && want.fg != current_.fg) buffer_ += setaf_[static_cast<std::size_t>(want.fg)];
  if (want.bg >= 0 && want.bg != current_.bg) buffer_ += setab_[static_cast<std::size_t>(want.bg)];
  current_ = want;
}

void CursesTerminal::PutCell(int row, int col, const Cell& cell) {
  // A terminal made smaller than the picture shows what fits; the rest is
  // drawn when it grows again.
  if (row >= lines_ || col >= columns_) return;
  if (skipLastCell_ && row == lines_ - 1 && col == columns_ - 1) return;
  MoveTo(row, col);
  SetLook(LookOf(cell.fg, cell.bg));
  buffer_ += glyph_[cell.ch];
  // After the last column the terminal's cursor waits to wrap: its place is
  // not known for certain.
  if (col == Screen::kCols - 1 || col == columns_ - 1) {
    termRow_ = termCol_ = -1;
  } else {
    ++termCol_;
  }
}

void CursesTerminal::ShowCursor(bool visible) {
  const int want = visible ? 1 : 0;
  if (want == cursorShown_) return;
  Flush();  // curses writes the cursor control itself
  curs_set(want);
  cursorShown_ = want;
}

void CursesTerminal::RedrawShown() {
  buffer_ += sgr0_;
  buffer_ += clear_;
  currentKnown_ = false;
  termRow_ = termCol_ = -1;
  for (int r = 0; r < Screen::kRows; ++r)
    for (int c = 0; c < Screen::kCols; ++c)
      PutCell(r, c, shown_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  if (cursorShown_ == 1 && cursorRow_ < lines_ && cursorCol_ < columns_)
    MoveTo(cursorRow_, cursorCol_);
  Flush();
  repaintAll_ = true;
}

void CursesTerminal::Present(const Screen& screen) {
  if (ended_ || suspended_) return;
  if (!repaintAll_ && screen.Version() == shownVersion_) return;
  Select();
  const bool all = repaintAll_;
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
      PutCell(r, c, cell);
    }
  }
  cursorRow_ = screen.CursorRow() - 1;
  cursorCol_ = screen.CursorCol() - 1;
  if (screen.CursorVisible() && cursorRow_ < lines_ && cursorCol_ < columns_)
    MoveTo(cursorRow_, cursorCol_);
  Flush();
  ShowCursor(screen.CursorVisible());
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
      // The terminal shows garbage or nothing at its new size: the picture
      // is drawn again at once, without waiting for the program's next
      // Present.  Curses has resized its own (empty) picture and updates it
      // first, so that it never draws over this one later.
      lines_ = getmaxy(stdscr);
      columns_ = getmaxx(stdscr);
      wnoutrefresh(stdscr);
      doupdate();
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
