// The real machine.  See real_platform.h.
#include "platform/real_platform.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace vantrel {

DateTime SystemClock::Now() {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::int64_t SystemClock::MonotonicMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string TerminalShell::Program() {
  const char* shell = std::getenv("SHELL");
  if (shell && shell[0] == '/') {
    struct stat st {};
    if (stat(shell, &st) == 0 && S_ISREG(st.st_mode) && access(shell, X_OK) == 0) return shell;
  }
  return "/bin/sh";
}

void TerminalShell::RunInteractive() {
  // Everything the child needs is prepared before the fork: between fork and
  // exec it only makes system calls.
  std::string program = Program();
  std::string interactive = "-i";
  char* argv[] = {program.data(), interactive.data(), nullptr};

  terminal_.Suspend();
  std::fflush(nullptr);

  // While the shell runs, the keyboard's interrupt and quit keys are its
  // business; the program waits without them.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction oldInt {}, oldQuit {};
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);

  // A job-control shell takes the terminal for its own process group; it is
  // taken back afterwards if it was the program's.
  const bool onTerminal = isatty(STDIN_FILENO) == 1;
  const bool wasForeground = onTerminal && tcgetpgrp(STDIN_FILENO) == getpgrp();

  const pid_t child = fork();
  if (child == 0) {
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execv(argv[0], argv);
    _exit(127);
  }
  if (child > 0) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }

  if (wasForeground && tcgetpgrp(STDIN_FILENO) != getpgrp()) {
    // Taking the terminal back from the background would stop the program.
    sigset_t ttou, old;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &old);
    tcsetpgrp(STDIN_FILENO, getpgrp());
    sigprocmask(SIG_SETMASK, &old, nullptr);
  }
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  terminal_.Resume();
}

RealPlatform::OnATerminal::OnATerminal() {
  if (isatty(STDOUT_FILENO) != 1) throw NotATerminal();
}

RealPlatform::RealPlatform() : terminal_(stdout, stdin, nullptr) {}

Platform RealPlatform::Get() {
  return Platform{screen_, terminal_, terminal_, clock_, terminal_, shell_, printer_, *serial_};
}

}  // namespace vantrel
