// A real curses terminal (TERM=xterm-256color, 80 x 25) for benchmarks,
// writing into a pipe that the benchmark drains and counts: the figures are
// the CPU time of the program's side and the bytes a terminal would receive.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/curses_terminal.h"

namespace vantrel::bench {

class CountingSink {
 public:
  CountingSink() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) std::abort();
    read_ = fds[0];
    fcntl(read_, F_SETFL, O_NONBLOCK);
    fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);
    capacity_ = fcntl(fds[1], F_GETPIPE_SZ);
    out_ = fdopen(fds[1], "w");
    in_ = std::fopen("/dev/null", "r");
  }
  ~CountingSink() {
    std::fclose(out_);
    std::fclose(in_);
    close(read_);
  }
  CountingSink(const CountingSink&) = delete;
  CountingSink& operator=(const CountingSink&) = delete;
  std::FILE* out() const { return out_; }
  std::FILE* in() const { return in_; }
  long capacity() const { return capacity_; }

  // Reads and counts what the terminal wrote so far.
  long Drain() {
    long total = 0;
    char buf[65536];
    for (ssize_t n; (n = read(read_, buf, sizeof buf)) > 0;) total += n;
    return total;
  }

 private:
  int read_ = -1;
  long capacity_ = 65536;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
};

// A CursesTerminal on a counting sink.
class TerminalSink {
 public:
  TerminalSink() {
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    terminal_ = std::make_unique<CursesTerminal>(sink_.out(), sink_.in(), "xterm-256color");
  }
  ~TerminalSink() { terminal_.reset(); }
  CursesTerminal& terminal() { return *terminal_; }
  CountingSink& sink() { return sink_; }
  long Drain() { return sink_.Drain(); }

 private:
  CountingSink sink_;
  std::unique_ptr<CursesTerminal> terminal_;
};

}  // namespace vantrel::bench
