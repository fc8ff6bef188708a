// A real terminal for end-to-end tests: a tmux session of 80 x 25 on a
// private server socket, running one command, whose screen the test reads
// and to which it sends keys.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vantrel::testing {

class TmuxSession {
 public:
  // Starts `command` in `dir` in a fresh session of `cols` x `rows`.
  TmuxSession(const std::filesystem::path& dir, const std::string& command, int cols = 80,
              int rows = 25);
  ~TmuxSession();

  // The screen as text, one string per row.
  std::vector<std::string> Screen() const;
  std::string Row(int row) const;  // 1-based
  // Waits until `text` appears anywhere on the screen; false after `timeout`.
  bool WaitFor(const std::string& text,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) const;
  // Waits until `text` stands on `row`.
  bool WaitForRow(int row, const std::string& text,
                  std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) const;
  // Sends tmux key names ("Enter", "Escape", "Up", "F1", "NPage") or literal
  // text at once.  The program drops keys typed ahead of some prompts (a
  // `Continue` message): wait for the prompt a key is meant for first.
  void Keys(const std::string& tmuxKeys) const;
  void Type(const std::string& literal) const;
  // Whether the command is still running.
  bool Alive() const;
  bool WaitExit(std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) const;
  // The pid of the command in the pane.
  int Pid() const;
  // The pid of the tmux server, the process behind the terminal.
  int ServerPid() const;
  // The terminal modes of the pane's tty as `stty -a` reports them.
  std::string TtyModes() const;
  // The pane's terminal device.
  std::string Tty() const;
  // Makes the window `cols` x `rows`.
  void Resize(int cols, int rows) const;
  // VNT10 from its first title screen to the main menu: a key on each of the
  // two title screens.  False when a screen did not come.
  bool ToMainMenu() const;
  // Closes the terminal under the program, as a user closing the window
  // does: the server goes without asking the program to end first.
  void CloseTerminal() const;

  // Waiting for the prompt a key is meant for, so that no key is sent before
  // the program reads it (a `Continue` message discards keys typed ahead).
  struct Cell {
    int row = 0;  // 1-based; 0 when there is none
    int col = 0;
  };
  // The first cell of the field being edited as the screen shows it: its
  // text in colour 15 on 3, or the blinking cursor character after it (the
  // terminal's own cursor is hidden).  A full field shows no cursor.
  Cell EditedCell() const;
  // Waits until the field being edited stands on `row` between columns
  // `from` and `to`.
  bool WaitForEditing(int row, int from, int to,
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) const;
  // Waits until `seen` holds for the screen's rows.
  bool WaitForScreen(const std::function<bool(const std::vector<std::string>&)>& seen,
                     std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) const;
  // Waits until a shell's prompt ("$ " or "# ") ends the text on the screen.
  bool WaitForShellPrompt(std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) const;
  // Waits until `text` stands on `row` from column `col`.
  bool WaitForTextAt(int row, int col, const std::string& text,
                     std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) const;

 private:
  std::string Run(const std::string& args) const;
  // The server's socket file, which tmux leaves behind when the server is
  // killed: removed when the session goes.  A member, so that it goes after
  // the destructor has ended the server.
  struct SocketFile {
    std::filesystem::path path;
    ~SocketFile();
  };
  std::string socket_;
  SocketFile socketFile_;
};

// Whether process `pid` (not necessarily a child of the caller) ends, or has
// ended, within `timeout`; a zombie counts as ended.
bool ProcessEnds(int pid, std::chrono::milliseconds timeout);

}  // namespace vantrel::testing
