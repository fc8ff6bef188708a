// The independent peer of a block transfer, Debian's lrzsz `rx` (receiving)
// or `sx` (sending), started as a process whose standard input and output
// are one end of a line.  Used by the host simulator, and by the tests and
// benchmarks that measure the program's transfer against the peer's own.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace vantrel::host {

class PeerProcess {
 public:
  PeerProcess() = default;
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;
  ~PeerProcess() { Stop(); }

  // Starts `argv` (found on PATH, run without a shell) in `folder`, reading
  // and writing `lineFd`; its messages go to `messagesFd`, or nowhere when
  // that is -1.  With `delayMs`, the program itself starts that much later
  // (so that a sender started at the same time is surely listening before
  // a receiver's first request).  False when the process could not be
  // started.
  bool Start(const std::vector<std::string>& argv, int lineFd, const std::string& folder,
             int messagesFd = -1, int delayMs = 0) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
      int err = messagesFd >= 0 ? messagesFd : open("/dev/null", O_WRONLY);
      dup2(lineFd, 0);
      dup2(lineFd, 1);
      dup2(err, 2);
      if (chdir(folder.c_str()) != 0) _exit(126);
      setsid();
      if (delayMs > 0) {
        timespec pause{delayMs / 1000, (delayMs % 1000) * 1000L * 1000L};
        nanosleep(&pause, nullptr);
      }
      execvp(args[0], args.data());
      _exit(127);
    }
    pid_ = pid;
    status_.reset();
    return true;
  }

  bool Running() {
    Poll();
    return pid_ > 0 && !status_;
  }
  // The exit status once the process has ended (128 + signal when killed).
  std::optional<int> Status() {
    Poll();
    return status_;
  }
  // Waits up to `ms` milliseconds for the end; the exit status or nothing.
  std::optional<int> Wait(int ms) {
    // Looks every millisecond, so that the end is seen within one.
    for (int waited = 0; Running() && waited < ms; ++waited) {
      timespec ts{0, 1000 * 1000};
      nanosleep(&ts, nullptr);
    }
    return Status();
  }
  // Ends the process if it still runs and collects it.
  void Stop() {
    if (Running()) {
      kill(pid_, SIGTERM);
      if (!Wait(2000)) kill(pid_, SIGKILL);
      int st = 0;
      if (!status_ && waitpid(pid_, &st, 0) == pid_) status_ = 128 + SIGKILL;
    }
    pid_ = -1;
  }

 private:
  void Poll() {
    if (pid_ <= 0 || status_) return;
    int st = 0;
    if (waitpid(pid_, &st, WNOHANG) == pid_)
      status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
  }

  pid_t pid_ = -1;
  std::optional<int> status_;
};

}  // namespace vantrel::host
