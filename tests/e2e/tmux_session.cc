// tmux-driven terminal sessions.  See tmux_session.h.
#include "tests/e2e/tmux_session.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <random>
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
  // Each session has a tmux server of its own, so the destructor's kill-server ends this one and
  // no other.
  socket_ = "vnt-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(rd());
  // A plain shell environment with a 256-colour terminal type.
  Run("-f /dev/null new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) +
      " -c " + Quote(dir.string()) + " " +
      Quote("env TERM=tmux-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 " + command + "; sleep 30"));
  // The status line would take a row from the window, so it goes before the full size is set.
  Run("set-option -g status off");
  Run("resize-window -x " + std::to_string(cols) + " -y " + std::to_string(rows));
}

TmuxSession::~TmuxSession() { Run("kill-server"); }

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

// The text must lie within one row; a message wrapped over two is not found.
bool TmuxSession::WaitFor(const std::string& text, std::chrono::milliseconds timeout) const {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    for (const auto& r : Screen())
      if (r.find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

bool TmuxSession::WaitForRow(int row, const std::string& text,
                             std::chrono::milliseconds timeout) const {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (Row(row).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// The argument is left unquoted, so tmux reads names such as Escape or C-z as keys.
void TmuxSession::Keys(const std::string& tmuxKeys) const {
  Run("send-keys " + tmuxKeys);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

void TmuxSession::Type(const std::string& literal) const {
  // With -l tmux sends the characters themselves: "Enter" would arrive as five letters.
  Run("send-keys -l " + Quote(literal));
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

int TmuxSession::Pid() const {
  // The pane runs "env ... VNT10; sleep 30" under a shell; the program is its child.
  std::string pane = Run("display-message -p '#{pane_pid}'");
  std::string child = Capture("pgrep -P " + std::to_string(std::atoi(pane.c_str())) + " | head -1");
  // No child found gives 0. Check for that before kill, where 0 means the caller's own process
  // group.
  return std::atoi(child.c_str());
}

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

// Each key is sent only after its title screen is seen, so neither is typed too early. The first
// screen that fails to appear ends the walk with false.
bool TmuxSession::ToMainMenu() const {
  if (!WaitFor("Touch a key to Continue, or Wait 45 Seconds.")) return false;
  Type(" ");
  if (!WaitFor("Touch Any Key to Continue")) return false;
  Type(" ");
  return WaitFor("Your Choices Are:");
}

}  // namespace vantrel::testing
