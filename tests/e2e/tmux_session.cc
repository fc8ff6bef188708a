// tmux-driven terminal sessions.  See tmux_session.h.
#include "tests/e2e/tmux_session.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

namespace vantrel::testing {
namespace {

// Makes one shell word of any text. A single quote closes the quoting, adds an escaped quote and
// opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

std::string Capture(const std::string& command) {
  std::string out;
  FILE* f = ::popen(command.c_str(), "r");
  if (!f) return out;
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), f)) > 0) out.append(buf.data(), n);
  ::pclose(f);
  return out;
}

}  // namespace

TmuxSession::TmuxSession(const std::filesystem::path& dir, const std::string& command, int cols,
                         int rows) {
  std::random_device rd;
  socket_ = "vnt-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(rd());
  // A plain shell environment with a 256-colour terminal type.
  Run("-f /dev/null new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) +
      " -c " + Quote(dir.string()) + " " +
      Quote("env TERM=tmux-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 " + command + "; sleep 30"));
  Run("set-option -g status off");
  Run("resize-window -x " + std::to_string(cols) + " -y " + std::to_string(rows));
  std::string socketPath = Run("display-message -p '#{socket_path}'");
  while (!socketPath.empty() && socketPath.back() == '\n') socketPath.pop_back();
  socketFile_.path = socketPath;
}

TmuxSession::SocketFile::~SocketFile() {
  std::error_code ec;
  if (!path.empty()) std::filesystem::remove(path, ec);
}

namespace {

// A process's one-line /proc stat, or nothing once it has gone.  A process
// that ends between the open and the read makes the read fail with ESRCH;
// getline turns that into an empty line, where reading through a stream
// buffer iterator would throw out of the test.
std::string StatLine(const std::filesystem::path& stat) {
  std::ifstream in(stat);
  std::string line;
  std::getline(in, line);
  return line;
}

// The parent of every process, from /proc.
std::map<pid_t, pid_t> Parents() {
  std::map<pid_t, pid_t> parents;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string name = e.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string stat = StatLine(e.path() / "stat");
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 1));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    parents[static_cast<pid_t>(std::atoi(name.c_str()))] = parent;
  }
  return parents;
}

// Every process below `root`.
std::vector<pid_t> Descendants(pid_t root) {
  const std::map<pid_t, pid_t> parents = Parents();
  std::vector<pid_t> found;
  std::set<pid_t> below = {root};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, parent] : parents)
      if (below.count(parent) != 0 && below.insert(pid).second) {
        found.push_back(pid);
        grew = true;
      }
  }
  return found;
}

// Ended: gone, or a zombie waiting for its parent.
bool Ended(pid_t pid) {
  const std::string stat = StatLine("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t close = stat.rfind(')');
  return close == std::string::npos || stat.compare(close, 3, ") Z") == 0;
}

}  // namespace

bool ProcessEnds(int pid, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!Ended(pid)) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

namespace {

bool AllEnded(const std::vector<pid_t>& pids, std::chrono::milliseconds within) {
  const auto end = std::chrono::steady_clock::now() + within;
  for (;;) {
    bool all = true;
    for (pid_t pid : pids) all = all && Ended(pid);
    if (all) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

TmuxSession::~TmuxSession() {
  // Whatever still runs in the pane (the program, what it started, the
  // shell's closing sleep) ends while its terminal is still there: asked to
  // with SIGTERM, killed when it has not ended after a while.  Only then does
  // the terminal go, so that its hang-up never meets a program on its way
  // out, and no process outlives the test.
  const pid_t pane = static_cast<pid_t>(std::atoi(Run("display-message -p '#{pane_pid}'").c_str()));
  // A few rounds, as the shell goes on to its sleep once the program ends.
  for (int round = 0; pane > 1 && round < 3; ++round) {
    std::vector<pid_t> running;
    for (pid_t pid : Descendants(pane))
      if (!Ended(pid)) running.push_back(pid);
    if (running.empty()) break;
    for (pid_t pid : running) ::kill(pid, SIGTERM);
    if (!AllEnded(running, std::chrono::seconds(20))) {
      for (pid_t pid : Descendants(pane)) running.push_back(pid);
      for (pid_t pid : running) ::kill(pid, SIGKILL);
      AllEnded(running, std::chrono::seconds(5));
    }
  }
  Run("kill-server");
}

std::string TmuxSession::Run(const std::string& args) const {
  // Errors are discarded: a failed tmux call looks like empty output, and the waits below simply
  // go on polling.
  return Capture("tmux -L " + socket_ + " " + args + " 2>/dev/null");
}

std::vector<std::string> TmuxSession::Screen() const {
  std::vector<std::string> rows;
  std::istringstream in(Run("capture-pane -p"));
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  return rows;
}

std::string TmuxSession::Row(int row) const {
  auto rows = Screen();
  return row >= 1 && row <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row - 1)]
                                                          : std::string();
}

bool TmuxSession::WaitFor(const std::string& text, std::chrono::milliseconds timeout) const {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    for (const auto& r : Screen())
      if (r.find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

bool TmuxSession::WaitForRow(int row, const std::string& text,
                             std::chrono::milliseconds timeout) const {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (Row(row).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// The keys go at once: a test waits for the prompt a key is meant for
// before it sends the key (WaitFor, WaitForRow, WaitForEditing, ...).
void TmuxSession::Keys(const std::string& tmuxKeys) const { Run("send-keys " + tmuxKeys); }

void TmuxSession::Type(const std::string& literal) const { Run("send-keys -l " + Quote(literal)); }

int TmuxSession::Pid() const {
  // The pane runs "env ... VNT10; sleep 30" under a shell; the program is its child.
  std::string pane = Run("display-message -p '#{pane_pid}'");
  std::string child = Capture("pgrep -P " + std::to_string(std::atoi(pane.c_str())) + " | head -1");
  // No child found gives 0. Check for that before kill, where 0 means the caller's own process
  // group.
  return std::atoi(child.c_str());
}

int TmuxSession::ServerPid() const { return std::atoi(Run("display-message -p '#{pid}'").c_str()); }

std::string TmuxSession::Tty() const {
  std::string tty = Run("display-message -p '#{pane_tty}'");
  while (!tty.empty() && (tty.back() == '\n' || tty.back() == ' ')) tty.pop_back();
  return tty;
}

std::string TmuxSession::TtyModes() const {
  // The terminal is asked from outside, so this also works after the program has ended, while the
  // closing sleep keeps the pane open.
  return Capture("stty -a -F " + Quote(Tty()) + " 2>/dev/null");
}

// Returns without waiting for a repaint; callers wait for the picture they expect.
void TmuxSession::Resize(int cols, int rows) const {
  Run("resize-window -x " + std::to_string(cols) + " -y " + std::to_string(rows));
}

bool TmuxSession::Alive() const {
  std::string cmd = Run("display-message -p '#{pane_current_command}'");
  // Looks at the pane's foreground command, so it suits only sessions that run VNT10. Once that
  // ends the name is sleep, or empty if the server is gone.
  return cmd.find("VNT10") != std::string::npos;
}

// Call this only once the program is known to be up: before it starts, the pane shows another
// command and this returns true at once.
bool TmuxSession::WaitExit(std::chrono::milliseconds timeout) const {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (!Alive()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

void TmuxSession::CloseTerminal() const { Run("kill-server"); }

// Each key is sent only after its title screen is seen, so neither is typed too early. The first
// screen that fails to appear ends the walk with false.
bool TmuxSession::ToMainMenu() const {
  if (!WaitFor("Touch a key to Continue, or Wait 45 Seconds.")) return false;
  Type(" ");
  if (!WaitFor("Touch Any Key to Continue")) return false;
  Type(" ");
  return WaitFor("Your Choices Are:");
}

TmuxSession::Cell TmuxSession::EditedCell() const {
  // The pane with its attributes: SGR sequences "ESC [ ... m" between the
  // characters, tracked for the blink attribute and the colours.
  std::istringstream in(Run("capture-pane -p -e"));
  int row = 0;
  bool blink = false;
  int fg = -1, bg = -1;  // -1: the default colour
  for (std::string line; std::getline(in, line);) {
    ++row;
    int col = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const auto c = static_cast<unsigned char>(line[i]);
      if (c == 0x1B && i + 1 < line.size() && line[i + 1] == '[') {
        const std::size_t end = line.find_first_of("ABCDEFGHJKSTfmhl", i + 2);
        if (end == std::string::npos) break;
        if (line[end] == 'm') {
          std::vector<int> params;
          std::istringstream ps(line.substr(i + 2, end - i - 2));
          for (std::string n; std::getline(ps, n, ';');) params.push_back(n.empty() ? 0 : std::atoi(n.c_str()));
          if (params.empty()) params.push_back(0);
          for (std::size_t k = 0; k < params.size(); ++k) {
            const int v = params[k];
            if ((v == 38 || v == 48) && k + 2 < params.size() && params[k + 1] == 5) {
              (v == 38 ? fg : bg) = params[k + 2];
              k += 2;
            } else if (v == 38 || v == 48) {
              k += 4;  // "2;r;g;b": no colour of the 16
            } else if (v == 0) {
              blink = false;
              fg = bg = -1;
            } else if (v == 5 || v == 6) {
              blink = true;
            } else if (v == 25) {
              blink = false;
            } else if (v >= 30 && v <= 37) {
              fg = v - 30;
            } else if (v >= 90 && v <= 97) {
              fg = v - 90 + 8;
            } else if (v == 39) {
              fg = -1;
            } else if (v >= 40 && v <= 47) {
              bg = v - 40;
            } else if (v >= 100 && v <= 107) {
              bg = v - 100 + 8;
            } else if (v == 49) {
              bg = -1;
            }
          }
        }
        i = end;
        continue;
      }
      if ((c & 0xC0) == 0x80) continue;  // the rest of a UTF-8 character
      ++col;
      // Colour 3 is cyan (6 in the terminal's order of colours).
      if (blink || (fg == 15 && bg == 6)) return {row, col};
    }
  }
  return {};
}

bool TmuxSession::WaitForEditing(int row, int from, int to, std::chrono::milliseconds timeout) const {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    const Cell c = EditedCell();
    if (c.row == row && c.col >= from && c.col <= to) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

bool TmuxSession::WaitForScreen(const std::function<bool(const std::vector<std::string>&)>& seen,
                                std::chrono::milliseconds timeout) const {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (seen(Screen())) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

bool TmuxSession::WaitForShellPrompt(std::chrono::milliseconds timeout) const {
  return WaitForScreen(
      [](const std::vector<std::string>& rows) {
        for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
          if (r->find_first_not_of(' ') == std::string::npos) continue;
          const char last = r->back();
          return last == '$' || last == '#';
        }
        return false;
      },
      timeout);
}

bool TmuxSession::WaitForTextAt(int row, int col, const std::string& text,
                                std::chrono::milliseconds timeout) const {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    const std::string r = Row(row);
    // The row is UTF-8; the columns before `col` are counted as characters.
    std::size_t at = 0;
    for (int c = 1; c < col && at < r.size(); ++c) {
      ++at;
      while (at < r.size() && (static_cast<unsigned char>(r[at]) & 0xC0) == 0x80) ++at;
    }
    if (r.compare(at, text.size(), text) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace vantrel::testing
