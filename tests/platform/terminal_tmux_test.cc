// The terminal back-end end to end: the probe program (terminal_probe.cc)
// runs on the real platform inside a tmux pane; the tests read back what the
// pane shows (glyphs, colours, blink, cursor), type keys into it, send it
// signals and look at the terminal modes it leaves behind.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

const char* const kProbe = VANTREL_TERMINAL_PROBE;

struct Result {
  int status = -1;
  std::string out;
};

// Runs a program (no shell in between) and collects its standard output.
Result Run(const std::vector<std::string>& args) {
  int p[2];
  if (pipe(p) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(p[1], STDOUT_FILENO);
    int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, STDERR_FILENO);
    dup2(devnull, STDIN_FILENO);
    close(p[0]);
    close(p[1]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(p[1]);
  Result r;
  char buf[4096];
  for (ssize_t n; (n = read(p[0], buf, sizeof buf)) > 0;) r.out.append(buf, static_cast<std::size_t>(n));
  close(p[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

bool HaveTmux() { return Run({"tmux", "-V"}).status == 0; }

std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The pane's command: the probe with the given environment, then its exit
// status and the state of the terminal's line discipline, each on a line of
// its own.  The traps keep the pane's shell alive when the keyboard's
// interrupt reaches it too; a trapped signal is not inherited as ignored.
std::string PaneCommand(const std::string& env) {
  return "trap : INT QUIT TERM HUP; env " + env + " " + ShellQuote(kProbe) +
         R"sh(; echo "EXIT=$?"; )sh"
         R"sh(printf 'TTY: %s\n' "$(stty -a | tr ' ;' '\n\n' | grep -x -E -- '-?(icanon|echo)' | tr '\n' ' ')"; )sh"
         "exec sleep 600";
}

// One detached tmux server of its own (a unique socket) with one pane of the
// given size; killed when the object goes.
class Tmux {
 public:
  Tmux(int cols, int rows, const std::string& command) {
    static int serial = 0;
    socket_ = "vnt-terminal-test-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
    conf_ = (std::filesystem::temp_directory_path() / (socket_ + ".conf")).string();
    std::ofstream(conf_) << "set -g status off\n"
                            "set -g default-shell /bin/sh\n"
                            "set -g remain-on-exit on\n";
    started_ = Tmux::Do({"new-session", "-d", "-s", "t", "-x", std::to_string(cols), "-y",
                         std::to_string(rows), command})
                   .status == 0;
    if (started_) panePid_ = std::atoi(Query("#{pane_pid}").c_str());
    if (started_) socketPath_ = Query("#{socket_path}");
  }
  ~Tmux() {
    // The pane's shell leads a process group of its own holding everything
    // the test started in the pane; it goes first, so that nothing outlives
    // the test.
    if (panePid_ > 1 && panePid_ != getpid()) {
      kill(-panePid_, SIGKILL);
      kill(panePid_, SIGKILL);
    }
    Do({"kill-server"});
    std::remove(conf_.c_str());
    // tmux leaves its socket file behind.
    if (!socketPath_.empty()) std::remove(socketPath_.c_str());
  }
  bool Started() const { return started_; }

  Result Do(std::initializer_list<std::string> args) {
    std::vector<std::string> argv = {"tmux", "-u", "-L", socket_, "-f", conf_};
    argv.insert(argv.end(), args.begin(), args.end());
    return Run(argv);
  }

  // The pane's text (wrapped lines joined).
  std::string Text() { return Do({"capture-pane", "-p", "-J", "-t", "t"}).out; }
  // The pane's text with the escape sequences of its colours and attributes.
  std::string Styled() { return Do({"capture-pane", "-p", "-e", "-t", "t"}).out; }
  std::string Query(const std::string& format) {
    std::string s = Do({"display-message", "-p", "-t", "t", format}).out;
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  }
  void Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> argv = {"tmux", "-u", "-L", socket_, "-f", conf_, "send-keys", "-t", "t"};
    argv.insert(argv.end(), keys.begin(), keys.end());
    Run(argv);
  }

  // Polls `probe` (on Text() or Query results) until it holds or ten
  // seconds have passed; returns whether it held.
  bool WaitUntil(const std::function<bool()>& probe) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      if (probe()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return probe();
  }
  // Waits for `needle` on the pane; on failure the pane is in the message.
  ::testing::AssertionResult WaitForText(const std::string& needle) {
    std::string last;
    if (WaitUntil([&] { return (last = Text()).find(needle) != std::string::npos; }))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << needle << "\" did not appear; the pane:\n" << last;
  }

 private:
  std::string socket_, conf_, socketPath_;
  bool started_ = false;
  pid_t panePid_ = 0;
};

// Line discipline flags of a terminal, as "icanon echo" or "-icanon -echo".
std::string LineFlags(const std::string& tty) {
  std::istringstream in(Run({"stty", "-a", "-F", tty}).out);
  std::string word, flags;
  while (in >> word) {
    if (!word.empty() && word.back() == ';') word.pop_back();
    if (word == "icanon" || word == "-icanon" || word == "echo" || word == "-echo")
      flags += (flags.empty() ? "" : " ") + word;
  }
  return flags;
}

// ---------------------------------------------------------------------------
// Reading colours back: a capture with escape sequences turned into cells.

struct Style {
  int fg = -1, bg = -1;  // terminal colour numbers; -1 = the default
  bool bold = false, blink = false;
};
struct StyledCell {
  std::string glyph;
  Style style;
};
using StyledRows = std::vector<std::vector<StyledCell>>;

void ApplySgr(const std::string& params, Style& st) {
  std::vector<int> p;
  std::string cur;
  for (char ch : params + ";") {
    if (ch == ';' || ch == ':') {
      p.push_back(cur.empty() ? 0 : std::stoi(cur));
      cur.clear();
    } else {
      cur += ch;
    }
  }
  for (std::size_t i = 0; i < p.size(); ++i) {
    const int v = p[i];
    if (v == 0) st = Style{};
    else if (v == 1) st.bold = true;
    else if (v == 22) st.bold = false;
    else if (v == 5) st.blink = true;
    else if (v == 25) st.blink = false;
    else if (v >= 30 && v <= 37) st.fg = v - 30;
    else if (v == 39) st.fg = -1;
    else if (v >= 40 && v <= 47) st.bg = v - 40;
    else if (v == 49) st.bg = -1;
    else if (v >= 90 && v <= 97) st.fg = v - 90 + 8;
    else if (v >= 100 && v <= 107) st.bg = v - 100 + 8;
    else if ((v == 38 || v == 48) && i + 2 < p.size() && p[i + 1] == 5) {
      (v == 38 ? st.fg : st.bg) = p[i + 2];
      i += 2;
    }
  }
}

// tmux carries the style over from one line to the next.
StyledRows ParseStyled(const std::string& capture) {
  StyledRows rows(1);
  Style st;
  for (std::size_t i = 0; i < capture.size();) {
    const auto c = static_cast<unsigned char>(capture[i]);
    if (c == '\n') {
      rows.emplace_back();
      ++i;
    } else if (c == 0x1b && i + 1 < capture.size() && capture[i + 1] == '[') {
      std::size_t j = i + 2;
      while (j < capture.size() && !(capture[j] >= 0x40 && capture[j] <= 0x7e)) ++j;
      if (j < capture.size() && capture[j] == 'm') ApplySgr(capture.substr(i + 2, j - i - 2), st);
      i = j + 1;
    } else {
      const std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
      rows.back().push_back({capture.substr(i, len), st});
      i += len;
    }
  }
  return rows;
}

const StyledCell& CellAt(const StyledRows& rows, int row, int col) {
  static const StyledCell kMissing{"(missing)", {}};
  if (row < 1 || row > static_cast<int>(rows.size())) return kMissing;
  const auto& r = rows[static_cast<std::size_t>(row - 1)];
  if (col < 1 || col > static_cast<int>(r.size())) return kMissing;
  return r[static_cast<std::size_t>(col - 1)];
}

// Row `row` of a pane's text, without trailing blanks (the probe's blanks
// are coloured cells, which tmux keeps).
std::string Line(const std::string& text, int row) {
  std::istringstream in(text);
  std::string line;
  for (int r = 1; std::getline(in, line); ++r) {
    if (r != row) continue;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
  }
  return "";
}

std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

class TerminalInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("TMUX");
    if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  }
};

// The pane's terminal colour of each palette colour when the terminal has 16
// colours: the PC order (blue before green before cyan before red) against
// the terminal's (red, green, yellow, blue, ...).
constexpr int kTerminalColour[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

TEST_F(TerminalInTmux, GlyphsColoursBlinkAndCursorReachThePane) {
  struct Case {
    const char* term;
    const char* locale;  // the probe must draw glyphs even under plain "C"
    bool sixteenColours;
    int cols, rows;  // a larger terminal shows the picture at its top-left
  };
  const Case cases[] = {
      {"tmux-256color", "LANG=C.UTF-8", true, 80, 25},
      {"screen", "LC_ALL=C", false, 80, 25},
      {"tmux-256color", "LANG=C.UTF-8", true, 120, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " " + std::to_string(c.cols) + "x" + std::to_string(c.rows));
    Tmux tmux(c.cols, c.rows, PaneCommand(std::string("TERM=") + c.term + " " + c.locale));
    ASSERT_TRUE(tmux.Started());
    ASSERT_TRUE(tmux.WaitForText("PID "));

    const std::string text = tmux.Text();
    EXPECT_EQ(Line(text, 1), Repeat("\u2500", 20));
    EXPECT_EQ(Line(text, 2), Repeat("\u2550", 20));
    EXPECT_EQ(Line(text, 3), "\u2591\u2592\u2593\u2588");
    EXPECT_EQ(Line(text, 8), "\u00e9\u00df\u03c0\u00bd");

    const StyledRows rows = ParseStyled(tmux.Styled());
    for (int dos = 0; dos < 16; ++dos) {
      SCOPED_TRACE("palette colour " + std::to_string(dos));
      const bool bright = dos >= 8;
      const StyledCell& f = CellAt(rows, 4, 1 + dos);
      const StyledCell& b = CellAt(rows, 5, 1 + dos);
      ASSERT_EQ(f.glyph, "F");
      ASSERT_EQ(b.glyph, "B");
      if (c.sixteenColours) {
        EXPECT_EQ(f.style.fg, kTerminalColour[dos]);
        EXPECT_FALSE(f.style.bold);
        EXPECT_EQ(b.style.bg, kTerminalColour[dos]);
      } else {
        EXPECT_EQ(f.style.fg, kTerminalColour[dos % 8]);
        EXPECT_EQ(f.style.bold, bright);
        EXPECT_EQ(b.style.bg, kTerminalColour[dos % 8]);
      }
      EXPECT_EQ(f.style.bg, 0);
      EXPECT_FALSE(f.style.blink);
    }
    const int yellow = c.sixteenColours ? 11 : 3;
    for (int col = 1; col <= 5; ++col) {
      SCOPED_TRACE("BLINK column " + std::to_string(col));
      EXPECT_TRUE(CellAt(rows, 6, col).style.blink);
      EXPECT_EQ(CellAt(rows, 6, col).style.fg, yellow);
    }
    for (int col = 7; col <= 12; ++col) {
      SCOPED_TRACE("STEADY column " + std::to_string(col));
      EXPECT_FALSE(CellAt(rows, 6, col).style.blink);
      EXPECT_EQ(CellAt(rows, 6, col).style.fg, yellow);
    }
    const Style hilite = CellAt(rows, 7, 1).style;
    EXPECT_EQ(hilite.fg, c.sixteenColours ? 15 : 7);
    EXPECT_EQ(hilite.bg, 6);

    // The cursor stands where the screen's cursor is, and goes when the
    // screen hides it.
    EXPECT_EQ(tmux.Query("#{cursor_flag} #{cursor_x} #{cursor_y}"), "1 32 19");
    tmux.Keys({"c"});
    EXPECT_TRUE(tmux.WaitUntil([&] { return tmux.Query("#{cursor_flag}") == "0"; }));
  }
}

TEST_F(TerminalInTmux, KeysArriveAsPcKeys) {
  Tmux tmux(80, 25, PaneCommand("TERM=tmux-256color LANG=C.UTF-8"));
  ASSERT_TRUE(tmux.Started());
  ASSERT_TRUE(tmux.WaitForText("PID "));
  struct Step {
    std::vector<std::string> keys;  // send-keys arguments
    std::string logged;
  };
  const Step steps[] = {
      {{"Up"}, "E72;"},      {{"F1"}, "E59;"},           {{"NPage"}, "E81;"},
      {{"-H", "7f"}, "C8;"},  {{"Escape"}, "C27;"},       {{"-l", "\u00e9"}, "C130;"},
      {{"Enter"}, "C13;"},   {{"-l", "\u2190x"}, "C120;"},  // an arrow glyph is no key
  };
  std::string log = "KEYS:";
  for (const Step& s : steps) {
    SCOPED_TRACE(s.keys.back());
    tmux.Keys(s.keys);
    log += s.logged;
    // Each key is waited for before the next goes, so that a lone Escape is
    // not read as the start of the next key's sequence.
    ASSERT_TRUE(tmux.WaitForText(log));
  }
  EXPECT_EQ(Line(tmux.Text(), 10), log);

  tmux.Keys({"q"});
  ASSERT_TRUE(tmux.WaitForText("TTY: "));
  const std::string text = tmux.Text();
  EXPECT_NE(text.find("probe ended normally\nEXIT=0\nTTY: icanon echo \n"), std::string::npos)
      << text;
}

TEST_F(TerminalInTmux, TerminateSignalsUnwindAndRestoreTheTerminal) {
  struct Case {
    const char* name;
    int signal;
    bool fromKeyboard;  // Ctrl-C typed on the terminal, else kill()
  };
  const Case cases[] = {
      {"SIGTERM", SIGTERM, false},
      {"SIGHUP", SIGHUP, false},
      {"Ctrl-C", SIGINT, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tmux tmux(80, 25, PaneCommand("TERM=tmux-256color LANG=C.UTF-8"));
    ASSERT_TRUE(tmux.Started());
    ASSERT_TRUE(tmux.WaitForText("PID "));
    const std::string tty = tmux.Query("#{pane_tty}");
    EXPECT_EQ(LineFlags(tty), "-icanon -echo");

    if (c.fromKeyboard) {
      tmux.Keys({"C-c"});
    } else {
      const int pid = std::stoi(Line(tmux.Text(), 24).substr(4));
      ASSERT_GT(pid, 1);
      ASSERT_EQ(kill(pid, c.signal), 0);
    }
    ASSERT_TRUE(tmux.WaitForText("TTY: "));
    const std::string text = tmux.Text();
    const std::string expected = "probe stopped by signal " + std::to_string(c.signal) +
                                 "\nEXIT=" + std::to_string(128 + c.signal) +
                                 "\nTTY: icanon echo \n";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_EQ(LineFlags(tty), "icanon echo");
  }
}

TEST_F(TerminalInTmux, PictureComesBackWhenTheTerminalIsResized) {
  Tmux tmux(80, 25, PaneCommand("TERM=tmux-256color LANG=C.UTF-8"));
  ASSERT_TRUE(tmux.Started());
  ASSERT_TRUE(tmux.WaitForText("PID "));
  // Shrunk below the picture, the terminal says so in one line instead of
  // showing part of it; keys typed meanwhile are dropped.  Grown beyond it
  // again, with no key pressed, the whole picture comes back.
  tmux.Do({"resize-window", "-t", "t", "-x", "60", "-y", "15"});
  ASSERT_TRUE(tmux.WaitUntil([&] { return tmux.Query("#{pane_width}x#{pane_height}") == "60x15"; }));
  ASSERT_TRUE(tmux.WaitUntil([&] {
    const std::string text = tmux.Text();
    return Line(text, 1) == "The window must be at least 80x25; it is 60x15." &&
           text.find("HILITE") == std::string::npos;
  })) << tmux.Text();
  tmux.Keys({"x"});
  tmux.Do({"resize-window", "-t", "t", "-x", "79", "-y", "30"});
  ASSERT_TRUE(tmux.WaitForText("The window must be at least 80x25; it is 79x30."));
  // Too narrow for the sentence on one line: it runs on to the next, so the
  // size itself is still there to read.
  tmux.Do({"resize-window", "-t", "t", "-x", "40", "-y", "10"});
  ASSERT_TRUE(tmux.WaitUntil([&] {
    const std::string text = tmux.Text();
    return Line(text, 1) == "The window must be at least 80x25; it is" && Line(text, 2) == "40x10.";
  })) << tmux.Text();
  tmux.Do({"resize-window", "-t", "t", "-x", "100", "-y", "30"});
  ASSERT_TRUE(tmux.WaitUntil([&] {
    const std::string text = tmux.Text();
    return Line(text, 24).rfind("PID ", 0) == 0 && Line(text, 7) == "HILITE" &&
           Line(text, 1) == Repeat("\u2500", 20);
  })) << tmux.Text();
  EXPECT_EQ(tmux.Query("#{cursor_flag} #{cursor_x} #{cursor_y}"), "1 32 19");
  EXPECT_EQ(Line(tmux.Text(), 10), "KEYS:");
}

TEST_F(TerminalInTmux, TooSmallTerminalGivesTheSizeAndLeavesTheTerminalSane) {
  Tmux tmux(70, 20, PaneCommand("TERM=tmux-256color LANG=C.UTF-8"));
  ASSERT_TRUE(tmux.Started());
  ASSERT_TRUE(tmux.WaitForText("TTY: "));
  const std::string text = tmux.Text();
  EXPECT_NE(text.find("probe: the terminal has 70 columns and 20 rows; at least 80 columns and "
                      "25 rows are needed\nEXIT=1\nTTY: icanon echo \n"),
            std::string::npos)
      << text;
}

TEST_F(TerminalInTmux, ShellGetsTheTerminalAndThePictureComesBack) {
  // $SHELL names a shell without job control, so that the interrupt key
  // reaches the waiting program as well.
  const std::string shell =
      "/tmp/vnt-terminal-test-shell-" + std::to_string(getpid());
  std::ofstream(shell) << "#!/bin/sh\necho THE-USERS-SHELL\nexec /bin/sh +m \"$@\"\n";
  ASSERT_EQ(chmod(shell.c_str(), 0755), 0);
  struct RemoveShell {
    std::string path;
    ~RemoveShell() { std::remove(path.c_str()); }
  } removeShell{shell};

  Tmux tmux(80, 25, PaneCommand("TERM=tmux-256color LANG=C.UTF-8 SHELL=" + shell));
  ASSERT_TRUE(tmux.Started());
  ASSERT_TRUE(tmux.WaitForText("PID "));
  const std::string tty = tmux.Query("#{pane_tty}");

  tmux.Keys({"Z"});
  ASSERT_TRUE(tmux.WaitUntil([&] { return tmux.Text().find("HILITE") == std::string::npos; }))
      << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("THE-USERS-SHELL"));
  // The shell reads lines with echo, as a shell does.
  EXPECT_EQ(LineFlags(tty), "icanon echo");
  tmux.Keys({"-l", "echo SHELL-$((40+2))"});
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("\nSHELL-42\n"));
  // The interrupt key belongs to the shell now: the program waits on.
  tmux.Keys({"C-c"});
  tmux.Keys({"-l", "echo STILL-$((6*7))"});
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("\nSTILL-42\n"));
  tmux.Keys({"-l", "exit"});
  tmux.Keys({"Enter"});

  ASSERT_TRUE(tmux.WaitForText("BACK FROM SHELL"));
  const std::string text = tmux.Text();
  EXPECT_EQ(Line(text, 1), Repeat("\u2500", 20));
  EXPECT_EQ(Line(text, 7), "HILITE");
  EXPECT_EQ(Line(text, 10), "KEYS:C90;");
  EXPECT_EQ(text.find("SHELL-42"), std::string::npos) << text;
  EXPECT_EQ(LineFlags(tty), "-icanon -echo");

  tmux.Keys({"q"});
  ASSERT_TRUE(tmux.WaitForText("TTY: "));
  EXPECT_NE(tmux.Text().find("probe ended normally\nEXIT=0\n"), std::string::npos) << tmux.Text();
}

}  // namespace
