// The curses terminal on pipes instead of a terminal: the test reads every
// byte Present sends and types the bytes a terminal sends for each key.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/curses_terminal.h"

namespace vantrel {
namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Two pipes standing in for a terminal of a given size: curses writes to one
// (the test drains it) and reads from the other (the test types into it).
class PipeTerminal {
 public:
  PipeTerminal(int cols, int rows, const char* term = "xterm-256color")
      : columns_("COLUMNS", std::to_string(cols)), lines_("LINES", std::to_string(rows)) {
    int o[2], i[2];
    if (pipe(o) != 0 || pipe(i) != 0) std::abort();
    outRead_ = o[0];
    fcntl(outRead_, F_SETFL, O_NONBLOCK);
    fcntl(o[1], F_SETPIPE_SZ, 1 << 20);
    inWrite_ = i[1];
    out_ = fdopen(o[1], "w");
    in_ = fdopen(i[0], "r");
    terminal_ = std::make_unique<CursesTerminal>(out_, in_, term);
  }
  ~PipeTerminal() {
    terminal_.reset();
    std::fclose(out_);
    std::fclose(in_);
    close(outRead_);
    if (inWrite_ >= 0) close(inWrite_);
  }

  CursesTerminal& operator*() { return *terminal_; }
  CursesTerminal* operator->() { return terminal_.get(); }

  // Everything written since the last call.
  std::string Output() {
    std::string all;
    char buf[65536];
    for (;;) {
      ssize_t n = read(outRead_, buf, sizeof buf);
      if (n <= 0) break;
      all.append(buf, static_cast<std::size_t>(n));
    }
    return all;
  }

  // The terminal's input ends (as when the terminal goes away).
  void CloseInput() {
    close(inWrite_);
    inWrite_ = -1;
  }

  void Type(const std::string& bytes) {
    ASSERT_EQ(write(inWrite_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // The keys that arrive until nothing more has come for a while.
  std::vector<Key> Keys() {
    using Clock = std::chrono::steady_clock;
    std::vector<Key> got;
    auto quietUntil = Clock::now() + std::chrono::milliseconds(120);
    while (Clock::now() < quietUntil) {
      Key k = terminal_->Poll();
      if (k.IsNone()) continue;
      got.push_back(k);
      quietUntil = Clock::now() + std::chrono::milliseconds(120);
    }
    return got;
  }

 private:
  ScopedEnv columns_, lines_;
  int outRead_ = -1, inWrite_ = -1;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  std::unique_ptr<CursesTerminal> terminal_;
};

std::string Describe(const std::vector<Key>& keys) {
  std::string s;
  for (const Key& k : keys) {
    if (k.kind == Key::Kind::kExtended)
      s += "ext " + std::to_string(k.scan) + "; ";
    else
      s += "char " + std::to_string(k.ch) + "; ";
  }
  return s.empty() ? "(none)" : s;
}

TEST(TerminalSize, SmallerThan80By25IsRefusedWithBothSizes) {
  struct Case {
    int cols, rows;
    bool fits;
  };
  const Case cases[] = {
      {80, 25, true}, {132, 50, true}, {79, 25, false}, {80, 24, false}, {70, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cols) + "x" + std::to_string(c.rows));
    if (c.fits) {
      EXPECT_NO_THROW(PipeTerminal t(c.cols, c.rows));
      continue;
    }
    try {
      PipeTerminal t(c.cols, c.rows);
      ADD_FAILURE() << "no TerminalTooSmall";
    } catch (const TerminalTooSmall& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(std::to_string(c.cols) + " columns and " + std::to_string(c.rows) +
                          " rows"),
                std::string::npos)
          << what;
      EXPECT_NE(what.find("80 columns and 25 rows"), std::string::npos) << what;
      EXPECT_EQ(what.find('\n'), std::string::npos) << what;
      EXPECT_EQ(e.columns, c.cols);
      EXPECT_EQ(e.rows, c.rows);
    }
  }
}

// A terminal type the picture cannot be drawn on, because it knows no
// cursor addressing, is refused with the words for an unknown one.
TEST(TerminalSize, ATerminalTypeWithoutCursorAddressingIsRefusedAsAnUnknownOne) {
  try {
    PipeTerminal t(80, 25, "dumb");
    ADD_FAILURE() << "accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "cannot use the terminal type \"dumb\"");
  }
}

// The notice of a window too small for the picture keeps the current size
// readable however small the window: wrapped, then shorter, then the size
// alone.
TEST(TerminalSize, TheSizeNoticeIsFittedToTheWindow) {
  struct Case {
    int cols, rows;
    bool lastCellWritable;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {79, 30, true, {"The window must be at least 80x25; it is 79x30."}},
      {40, 10, true, {"The window must be at least 80x25; it is", "40x10."}},
      {20, 3, true, {"The window must be", "at least 80x25; it", "is 20x3."}},
      {12, 2, true, {"12x2, not", "80x25"}},
      {5, 1, true, {"5x1"}},
      {3, 1, true, {"3x1"}},
      // The bottom-right cell of a terminal that would scroll stays empty.
      {3, 1, false, {"3x"}},
      {6, 2, false, {"6x2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cols) + "x" + std::to_string(c.rows));
    EXPECT_EQ(SizeNoticeLines(c.cols, c.rows, c.lastCellWritable), c.lines);
  }
}

TEST(TerminalPresent, SendsOnlyTheCellsThatChanged) {
  PipeTerminal t(80, 25);
  Screen s;
  s.SetCursorVisible(false);
  s.PrintAt(5, 10, "HELLO");
  t->Present(s);
  EXPECT_NE(t.Output().find("HELLO"), std::string::npos);

  // Nothing new: nothing is sent, even when the screen was written with the
  // same cells again.
  t->Present(s);
  EXPECT_EQ(t.Output(), "");
  s.PrintAt(5, 10, "HELLO");
  t->Present(s);
  EXPECT_EQ(t.Output(), "");

  // One double line character further down: only it goes out, as its glyph.
  s.PrintAt(7, 3, "\xCD");
  t->Present(s);
  const std::string out = t.Output();
  EXPECT_NE(out.find("\xE2\x95\x90"), std::string::npos);  // U+2550
  EXPECT_EQ(out.find("HELLO"), std::string::npos);
  EXPECT_LT(out.size(), 40u) << out;
}

TEST(TerminalPresent, RepaintsEverythingAfterTheTerminalComesBack) {
  PipeTerminal t(80, 25);
  Screen s;
  s.PrintAt(5, 10, "HELLO");
  s.PrintAt(25, 70, "\xB0\xB1\xB2");
  t->Present(s);
  t.Output();
  t->Suspend();
  t->Resume();
  t->Present(s);
  const std::string out = t.Output();
  EXPECT_NE(out.find("HELLO"), std::string::npos);
  EXPECT_NE(out.find("\xE2\x96\x91\xE2\x96\x92\xE2\x96\x93"), std::string::npos);  // shades
}

TEST(TerminalPresent, NothingReachesTheTerminalOnceItIsRestored) {
  PipeTerminal t(80, 25);
  Screen s;
  t->Present(s);
  t->Restore();
  t->Restore();
  t.Output();
  s.PrintAt(3, 3, "AFTER");
  t->Present(s);
  t->Beep();
  t->Resume();
  t->Present(s);
  EXPECT_EQ(t.Output(), "");
}

TEST(TerminalKeys, TerminalSequencesBecomePcKeys) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<Key> keys;
  };
  const auto ext = Key::Extended;
  const auto chr = Key::Char;
  const std::vector<Case> cases = {
      {"Up", "\x1bOA", {ext(72)}},
      {"Down", "\x1bOB", {ext(80)}},
      {"Left", "\x1bOD", {ext(75)}},
      {"Right", "\x1bOC", {ext(77)}},
      {"Page Up", "\x1b[5~", {ext(73)}},
      {"Page Down", "\x1b[6~", {ext(81)}},
      {"Insert", "\x1b[2~", {ext(82)}},
      {"Delete", "\x1b[3~", {ext(83)}},
      {"Home", "\x1bOH", {ext(71)}},
      {"End", "\x1bOF", {ext(79)}},
      {"F1 to F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {ext(59), ext(60), ext(61), ext(62)}},
      {"F5 to F10",
       "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
       {ext(63), ext(64), ext(65), ext(66), ext(67), ext(68)}},
      {"Return, line feed, keypad Enter", "\r\n\x1bOM", {chr(13), chr(13), chr(13)}},
      {"Backspace as DEL and as ^H", "\x7f\x08", {chr(8), chr(8)}},
      {"Escape alone", "\x1b", {chr(27)}},
      {"ASCII as is", "aZ5 ~", {chr('a'), chr('Z'), chr('5'), chr(' '), chr('~')}},
      {"Unicode with a CP437 byte", "\xC3\xA9\xC2\xBD\xE2\x96\x91",  // é ½ ░
       {chr(0x82), chr(0xAB), chr(0xB0)}},
      {"Unicode without one is dropped", "\xE2\x82\xAC" "a",  // € then a
       {chr('a')}},
      // Glyphs of control bytes must not act as Escape, Enter or Backspace.
      {"Control glyphs are dropped", "\xE2\x86\x90\xE2\x99\xAA\xE2\x97\x98" "b",  // ← ♪ ◘
       {chr('b')}},
  };
  PipeTerminal t(80, 25);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.Type(c.bytes);
    EXPECT_EQ(Describe(t.Keys()), Describe(c.keys));
  }
}

TEST(TerminalKeys, PollWaitsBrieflyWhenNoKeyComes) {
  PipeTerminal t(80, 25);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(t->Poll().IsNone());
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  // Ten polls of about 10 ms: long enough not to spin, short enough for a
  // menu that polls in a loop.
  EXPECT_GE(ms, 50);
  EXPECT_LE(ms, 1000);
}

TEST(TerminalKeys, InputThatEndsStopsThePollingAsAHangUp) {
  PipeTerminal t(80, 25);
  t.Type("a");
  EXPECT_EQ(Describe(t.Keys()), Describe({Key::Char('a')}));
  t.CloseInput();
  // Polls on an ended input return at once; they must not go on for ever.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  int signal = 0;
  try {
    while (std::chrono::steady_clock::now() < deadline) t->Poll();
  } catch (const TerminateRequest& r) {
    signal = r.signal;
  }
  EXPECT_EQ(signal, SIGHUP);
  // And the user is told why.
  EXPECT_EQ(t->InputEndedReason(), "standard input is not a terminal, and it has ended");
}

// A picture with every colour pair, blinking text and line characters, so
// that every control string the back-end knows is sent.
Screen EveryLook() {
  Screen s;
  for (int fg = 0; fg < 32; ++fg)
    for (int bg = 0; bg < 8; ++bg) {
      s.SetColour(fg, bg);
      s.PrintAt(1 + bg, 1 + fg * 2, "\xC4\xCD");
    }
  s.SetColour(7, 0);
  s.PrintAt(20, 5, "PADDED");
  s.PrintAt(25, 79, "\xDB\xDB");
  s.Locate(12, 40);
  return s;
}

TEST(TerminalOutput, PaddingIsObeyedNeverPrinted) {
  // vt100 and vt220 ask for delays ("$<5>") in their control strings; they
  // must be turned into waits (or nothing), never reach the terminal as text.
  for (const char* term :
       {"xterm", "xterm-256color", "screen", "tmux-256color", "linux", "vt100", "vt220", "ansi"}) {
    SCOPED_TRACE(term);
    PipeTerminal t(80, 25, term);
    Screen s = EveryLook();
    t->Present(s);
    s.SetColour(14, 1);
    s.PrintAt(20, 5, "CHANGED");
    t->Present(s);
    t.Type("\x0c");  // Ctrl-L: everything again
    EXPECT_EQ(Describe(t.Keys()), "(none)");
    t->Suspend();
    t->Resume();
    t->Present(s);
    const std::string out = t.Output();
    EXPECT_EQ(out.find("$<"), std::string::npos) << out.substr(0, 400);
    EXPECT_NE(out.find("CHANGED"), std::string::npos);
  }
}

TEST(TerminalKeys, CtrlLRepaintsTheWholePictureAndIsNoKey) {
  PipeTerminal t(80, 25);
  Screen s;
  s.PrintAt(3, 3, "STEADY");
  s.PrintAt(24, 1, "BOTTOM");
  t->Present(s);
  t.Output();
  t.Type("a\x0c" "b");
  EXPECT_EQ(Describe(t.Keys()), Describe({Key::Char('a'), Key::Char('b')}));
  // Nothing changed in the picture, yet all of it went out again.
  const std::string out = t.Output();
  EXPECT_NE(out.find("STEADY"), std::string::npos);
  EXPECT_NE(out.find("BOTTOM"), std::string::npos);
}

TEST(TerminalKeys, WaitSleepsUntilAKeyOrItsLimit) {
  using std::chrono::milliseconds;
  using Steady = std::chrono::steady_clock;
  PipeTerminal t(80, 25);
  auto elapsed = [](Steady::time_point since) {
    return std::chrono::duration_cast<milliseconds>(Steady::now() - since).count();
  };
  // With a limit and no key: nothing, and not before the limit.
  auto start = Steady::now();
  EXPECT_TRUE(t->Wait(milliseconds(300)).IsNone());
  EXPECT_GE(elapsed(start), 300);
  // Without a limit: the key typed later, however long it takes.
  start = Steady::now();
  std::thread typist([&] {
    std::this_thread::sleep_for(milliseconds(400));
    t.Type("k");
  });
  const Key k = t->Wait(std::nullopt);
  typist.join();
  EXPECT_EQ(Describe({k}), Describe({Key::Char('k')}));
  EXPECT_GE(elapsed(start), 350);
  // A key already waiting comes at once.
  t.Type("\x1bOA");
  EXPECT_EQ(Describe({t->Wait(milliseconds(0))}), Describe({Key::Extended(scan::kUp)}));
}

TEST(TerminalKeys, TypeAheadIsDiscarded) {
  PipeTerminal t(80, 25);
  t.Type("abc\x1b[B");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  t->DiscardTypeAhead();
  t.Type("d");
  EXPECT_EQ(Describe(t.Keys()), Describe({Key::Char('d')}));
}

}  // namespace
}  // namespace vantrel
