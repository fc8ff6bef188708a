// The terminal back-end on ncursesw.  See curses_terminal.h.
#include "platform/curses_terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <climits>
#include <cwchar>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"

// Last, so that curses' macros cannot disturb the headers above.
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <term.h>
// term.h names every capability as a macro; these two are names of this
// file's own.
#undef columns
#undef lines

namespace vantrel {
namespace {

// ---------------------------------------------------------------------------
// Signals.  The handlers only note what came and wake a waiting keyboard
// through a pipe of its own (a wait sleeps in poll on the terminal and on
// this pipe); the waiting code acts on the notes.

volatile std::sig_atomic_t gTerminateSignal = 0;
volatile std::sig_atomic_t gStopRequested = 0;  // Ctrl-Z (SIGTSTP)
volatile std::sig_atomic_t gContinued = 0;      // SIGCONT
volatile std::sig_atomic_t gResized = 0;        // SIGWINCH
int gWakePipe[2] = {-1, -1};

void EnsureWakePipe() {
  if (gWakePipe[0] >= 0) return;
  if (::pipe2(gWakePipe, O_NONBLOCK | O_CLOEXEC) != 0) gWakePipe[0] = gWakePipe[1] = -1;
}

void Wake() {
  const int saved = errno;
  if (gWakePipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(gWakePipe[1], &byte, 1);
  }
  errno = saved;
}

void DrainWakePipe() {
  char buf[64];
  while (gWakePipe[0] >= 0 && ::read(gWakePipe[0], buf, sizeof buf) > 0) {
  }
}

void NoteTerminateSignal(int signalNumber) {
  gTerminateSignal = signalNumber;
  Wake();
}
void NoteStop(int) {
  gStopRequested = 1;
  Wake();
}
void NoteContinue(int) {
  gContinued = 1;
  Wake();
}
void NoteResize(int) {
  gResized = 1;
  Wake();
}

// The job-control and window-size handlers, in place while a terminal runs;
// the dispositions they replaced come back when it ends.
struct JobControlHandlers {
  bool installed = false;
  bool stopCaught = false;
  struct sigaction oldStop {}, oldContinue {}, oldResize {};
};
JobControlHandlers gJobControl;

void InstallJobControlHandlers() {
  if (gJobControl.installed) return;
  EnsureWakePipe();
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a waiting poll returns at once
  sigaction(SIGTSTP, nullptr, &gJobControl.oldStop);
  // A program started with Ctrl-Z ignored (no job control) keeps it so.
  gJobControl.stopCaught = gJobControl.oldStop.sa_handler == SIG_DFL;
  if (gJobControl.stopCaught) {
    action.sa_handler = NoteStop;
    sigaction(SIGTSTP, &action, nullptr);
  }
  action.sa_handler = NoteContinue;
  sigaction(SIGCONT, &action, &gJobControl.oldContinue);
  action.sa_handler = NoteResize;
  sigaction(SIGWINCH, &action, &gJobControl.oldResize);
  gStopRequested = 0;
  gContinued = 0;
  gResized = 0;
  gJobControl.installed = true;
}

void RemoveJobControlHandlers() {
  if (!gJobControl.installed) return;
  if (gJobControl.stopCaught) sigaction(SIGTSTP, &gJobControl.oldStop, nullptr);
  sigaction(SIGCONT, &gJobControl.oldContinue, nullptr);
  sigaction(SIGWINCH, &gJobControl.oldResize, nullptr);
  gJobControl.installed = false;
}

// ---------------------------------------------------------------------------
// Output through tputs, which obeys the padding of a terminfo string
// ("$<5>") instead of sending it: its characters go into the buffer being
// built.

std::string* gEmitTo = nullptr;

int EmitChar(int c) {
  gEmitTo->push_back(static_cast<char>(c));
  return c;
}

constexpr int kCtrlL = 12;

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

// The number of reads in a row that find the input ready but nothing in it,
// after which the terminal is taken to be gone.
constexpr int kEmptyWaitsOfALostTerminal = 100;

}  // namespace

// ---------------------------------------------------------------------------

int PendingTerminateSignal() { return gTerminateSignal; }

std::string SizeNotice(int cols, int rowCount) {
  return "The window must be at least " + std::to_string(Screen::kCols) + "x" +
         std::to_string(Screen::kRows) + "; it is " + std::to_string(cols) + "x" +
         std::to_string(rowCount) + ".";
}

namespace {

// `text` wrapped at blanks into lines of at most `width` characters; empty
// when it does not go into `height` lines (or a word is wider than a line).
std::vector<std::string> Wrap(const std::string& text, int width, int height) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (static_cast<int>(word.size()) > width) return {};
    if (!lines.empty() && static_cast<int>(lines.back().size() + 1 + word.size()) <= width) {
      lines.back() += " " + word;
    } else {
      lines.push_back(word);
    }
  }
  if (static_cast<int>(lines.size()) > height) return {};
  return lines;
}

}  // namespace

std::vector<std::string> SizeNoticeLines(int cols, int rowCount, bool lastCellWritable) {
  const std::string need = std::to_string(Screen::kCols) + "x" + std::to_string(Screen::kRows);
  const std::string is = std::to_string(cols) + "x" + std::to_string(rowCount);
  const std::string wordings[] = {SizeNotice(cols, rowCount), "At least " + need + " is needed; it is " + is + ".",
                                  need + " needed; it is " + is + ".", is + ", not " + need, is};
  const int height = std::max(rowCount, 1);
  for (const std::string& text : wordings) {
    std::vector<std::string> lines = Wrap(text, cols, height);
    // The bottom-right cell of a terminal that scrolls when it is written
    // stays empty: a notice that would fill it keeps off the last row.
    if (!lastCellWritable && static_cast<int>(lines.size()) == height &&
        static_cast<int>(lines.back().size()) == cols)
      lines = Wrap(text, cols, height - 1);
    if (!lines.empty()) return lines;
  }
  // Narrower than the current size itself: what fits of it.
  const int room = lastCellWritable || height > 1 ? cols : cols - 1;
  return {is.substr(0, static_cast<std::size_t>(std::max(room, 0)))};
}

void InstallTerminateHandlers() {
  EnsureWakePipe();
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

void LeaveTerminalSession() { ::setsid(); }

TerminalTooSmall::TerminalTooSmall(int cols, int rowCount)
    : std::runtime_error("the terminal has " + std::to_string(cols) + " columns and " +
                         std::to_string(rowCount) + " rows; at least " +
                         std::to_string(Screen::kCols) + " columns and " +
                         std::to_string(Screen::kRows) + " rows are needed"),
      columns(cols),
      rows(rowCount) {}

CursesTerminal::CursesTerminal(std::FILE* out, std::FILE* in, const char* term) : out_(out) {
  UseUtf8Characters();
  inFd_ = in ? fileno(in) : -1;
  outFd_ = out ? fileno(out) : -1;
  // In place before curses starts, so that curses leaves Ctrl-Z, continuing
  // and the window size to this class.
  InstallJobControlHandlers();
  term_ = newterm(term, out, in);
  auto unusable = [term]() {
    const char* name = term ? term : std::getenv("TERM");
    if (!name || !*name) return std::runtime_error("the terminal type is not set (TERM)");
    return std::runtime_error(std::string("cannot use the terminal type \"") + name + "\"");
  };
  if (!term_) {
    ended_ = true;
    RemoveJobControlHandlers();
    throw unusable();
  }
  // The picture is drawn by moving the cursor: a terminal type without
  // cursor addressing ("dumb") is no more use than an unknown one.
  if (const char* cup = tigetstr("cup"); !cup || cup == reinterpret_cast<const char*>(-1)) {
    endwin();
    delscreen(term_);
    term_ = nullptr;
    ended_ = true;
    RemoveJobControlHandlers();
    throw unusable();
  }
  const int rowCount = getmaxy(stdscr);
  const int cols = getmaxx(stdscr);
  if (rowCount < Screen::kRows || cols < Screen::kCols) {
    endwin();
    delscreen(term_);
    term_ = nullptr;
    ended_ = true;
    RemoveJobControlHandlers();
    throw TerminalTooSmall(cols, rowCount);
  }
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(25);
  wtimeout(stdscr, 0);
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

void CursesTerminal::Emit(const std::string& control, int affectedLines) {
  if (control.empty()) return;
  gEmitTo = &buffer_;
  tputs(control.c_str(), affectedLines, EmitChar);
  gEmitTo = nullptr;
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
  Emit(sgr0_);
  currentKnown_ = false;
  int y = 0, x = 0;
  getyx(curscr, y, x);
  if (const char* cup = tigetstr("cup"); cup && cup != reinterpret_cast<const char*>(-1))
    Emit(tparm(cup, y, x));
  termRow_ = termCol_ = -1;
  Flush();
}

void CursesTerminal::Restore() {
  if (ended_) return;
  ended_ = true;
  RemoveJobControlHandlers();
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
  // A stop or continue noted while the terminal was another program's was
  // that program's business.
  gStopRequested = 0;
  gContinued = 0;
  // Whatever the other program left on the terminal goes: the picture comes
  // back at once (at the terminal's size now), and the next Present sends
  // every cell again.
  FollowSize();
}

void CursesTerminal::FollowSize() {
  Select();
  struct winsize ws {};
  if (outFd_ >= 0 && ::ioctl(outFd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
      (ws.ws_row != getmaxy(stdscr) || ws.ws_col != getmaxx(stdscr)))
    resize_term(ws.ws_row, ws.ws_col);
  lines_ = getmaxy(stdscr);
  columns_ = getmaxx(stdscr);
  // Curses updates its own (empty) picture at the new size first, so that it
  // never draws over this one later.
  wnoutrefresh(stdscr);
  doupdate();
  RedrawShown();
}

void CursesTerminal::StopForJobControl() {
  // The terminal goes back to its normal modes, then the program stops as
  // Ctrl-Z asks; the shell's "fg" continues it here.
  Suspend();
  struct sigaction byDefault {}, noting {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(SIGTSTP, &byDefault, &noting);
  sigset_t stop, old;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, &old);
  raise(SIGTSTP);
  sigprocmask(SIG_SETMASK, &old, nullptr);
  sigaction(SIGTSTP, &noting, nullptr);
  // Modes set again and the whole picture sent.
  Resume();
}

void CursesTerminal::TakeSignals() {
  if (ended_ || suspended_) return;
  if (gStopRequested && gJobControl.stopCaught) {
    gStopRequested = 0;
    StopForJobControl();
  }
  if (gContinued) {
    // Continued after a stop this program did not ask for (kill -STOP):
    // whoever had the terminal meanwhile may have changed its modes and
    // its picture.
    gContinued = 0;
    gResized = 0;
    Select();
    reset_prog_mode();
    cursorShown_ = -1;
    FollowSize();
  }
  if (gResized) {
    gResized = 0;
    FollowSize();
  }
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
  Emit(cup_[static_cast<std::size_t>(row * Screen::kCols + col)]);
  termRow_ = row;
  termCol_ = col;
}

void CursesTerminal::SetLook(const Look& want) {
  if (currentKnown_ && want == current_) return;
  // Attributes can only be switched off all together.
  if (!currentKnown_ || (current_.blink && !want.blink) || (current_.bold && !want.bold) ||
      (current_.reverse && !want.reverse)) {
    Emit(sgr0_);
    current_ = Look{};
    currentKnown_ = true;
  }
  if (want.blink && !current_.blink) Emit(blink_);
  if (want.bold && !current_.bold) Emit(bold_);
  if (want.reverse && !current_.reverse) Emit(reverse_);
  if (want.fg >= 0 && want.fg != current_.fg) Emit(setaf_[static_cast<std::size_t>(want.fg)]);
  if (want.bg >= 0 && want.bg != current_.bg) Emit(setab_[static_cast<std::size_t>(want.bg)]);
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
  Emit(sgr0_);
  Emit(clear_, lines_);
  currentKnown_ = false;
  termRow_ = termCol_ = -1;
  repaintAll_ = true;
  if (TooSmall()) {
    // The notice in the terminal's normal colours in place of the picture,
    // on as many lines as the window needs for it.
    const std::vector<std::string> notice = SizeNoticeLines(columns_, lines_, !skipLastCell_);
    for (std::size_t i = 0; i < notice.size(); ++i) {
      termRow_ = termCol_ = -1;
      MoveTo(static_cast<int>(i), 0);
      buffer_ += notice[i];
    }
    termRow_ = termCol_ = -1;
    Flush();
    return;
  }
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
  if (TooSmall()) {
    // Nothing is drawn while the size notice stands; the picture is kept
    // for the moment the terminal is large enough again.
    for (int r = 0; r < Screen::kRows; ++r)
      for (int c = 0; c < Screen::kCols; ++c)
        shown_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = screen.At(r + 1, c + 1);
    cursorRow_ = screen.CursorRow() - 1;
    cursorCol_ = screen.CursorCol() - 1;
    shownVersion_ = screen.Version();
    return;
  }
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

Key CursesTerminal::Poll() { return Wait(std::chrono::milliseconds(10)); }

CursesTerminal::Read CursesTerminal::ReadKey(Key& key) {
  Select();
  wint_t ch = 0;
  const int rc = wget_wch(stdscr, &ch);
  if (rc == ERR) return Read::kNothing;
  if (rc == KEY_CODE_YES) {
    if (static_cast<int>(ch) == KEY_RESIZE) {
      FollowSize();
      return Read::kConsumed;
    }
    key = FromKeyCode(ch);
  } else if (static_cast<int>(ch) == kCtrlL) {
    RedrawShown();
    return Read::kConsumed;
  } else {
    key = FromCharacter(ch);
  }
  // Keys typed while the picture cannot be seen are dropped.
  if (key.IsNone() || TooSmall()) return Read::kConsumed;
  return Read::kKey;
}

Key CursesTerminal::Wait(std::optional<std::chrono::milliseconds> limit) {
  using Steady = std::chrono::steady_clock;
  std::optional<Steady::time_point> deadline;
  if (limit) deadline = Steady::now() + *limit;
  bool inputReady = false;  // the last wait ended because the input was ready
  for (;;) {
    if (int sig = PendingTerminateSignal()) throw TerminateRequest(sig);
    TakeSignals();
    const bool running = !ended_ && !suspended_;
    if (running) {
      Key key;
      const Read got = ReadKey(key);
      if (got == Read::kKey) {
        emptyWaits_ = 0;
        return key;
      }
      if (got == Read::kConsumed) {
        emptyWaits_ = 0;
      } else if (inputReady && ++emptyWaits_ >= kEmptyWaitsOfALostTerminal) {
        // Ready again and again with nothing in it: the input is at its end
        // or gone (the terminal was closed without a hang-up signal).
        // Nobody can answer any more: the program ends as on a hang-up
        // instead of waking on at full speed.
        inputEnded_ = true;
        throw TerminateRequest(SIGHUP);
      }
    }
    inputReady = false;
    int timeoutMs = -1;
    if (deadline) {
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(*deadline - Steady::now()).count();
      if (left <= 0) return Key::None();
      timeoutMs = static_cast<int>(std::min<long long>(left, INT_MAX));
    }
    pollfd fds[2] = {{gWakePipe[0], POLLIN, 0}, {inFd_, POLLIN, 0}};
    const nfds_t count = running && inFd_ >= 0 ? 2 : 1;
    const int rc = ::poll(fds, count, timeoutMs);
    if (rc < 0) continue;  // a signal: its note is looked at above
    if (rc == 0) {
      emptyWaits_ = 0;
      return Key::None();
    }
    if (fds[0].revents != 0) DrainWakePipe();
    if (count == 2 && fds[1].revents != 0) inputReady = true;
  }
}

std::string CursesTerminal::InputEndedReason() const {
  if (!inputEnded_) return {};
  return inFd_ >= 0 && ::isatty(inFd_) != 1 ? "standard input is not a terminal, and it has ended"
                                             : "the terminal's input has ended";
}

void CursesTerminal::Rest(std::chrono::milliseconds time) {
  using Steady = std::chrono::steady_clock;
  const Steady::time_point deadline = Steady::now() + time;
  for (;;) {
    if (int sig = PendingTerminateSignal()) throw TerminateRequest(sig);
    TakeSignals();
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now()).count();
    if (left <= 0) return;
    // Only the wake pipe is watched: the keys typed meanwhile stay unread.
    pollfd wake{gWakePipe[0], POLLIN, 0};
    const int rc = ::poll(&wake, gWakePipe[0] >= 0 ? 1 : 0, static_cast<int>(std::min<long long>(left, INT_MAX)));
    if (rc > 0 && wake.revents != 0) DrainWakePipe();
  }
}

void CursesTerminal::DiscardTypeAhead() {
  if (ended_ || suspended_) return;
  Select();
  flushinp();
  // Input that is no terminal (or bytes curses had not taken in yet) is read
  // and dropped as well.
  Key key;
  while (ReadKey(key) != Read::kNothing) {
  }
}

void CursesTerminal::Beep() {
  if (ended_ || suspended_) return;
  Select();
  beep();
}

}  // namespace vantrel
