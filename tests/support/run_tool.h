// Running the command-line tools (and other programs) as processes from a
// test: the exit status and what they wrote on standard output and error.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/field_params.h"

namespace vantrel::testing {

struct Ran {
  int status = -1;  // the exit status; -1 when the process did not exit
  std::string out;  // standard output
  std::string err;  // standard error
};

// `text` in single quotes for the shell.
std::string Quote(const std::string& text);

// Runs the shell command line `command` in folder `dir`.
Ran RunIn(const std::filesystem::path& dir, const std::string& command);

// Runs the built tool `tool` ("vntcheck", "vntxmit", ...) with `args` in `dir`.
Ran RunTool(const std::filesystem::path& dir, const std::string& tool, const std::string& args);

// Ends a child process the test started: SIGTERM, then SIGKILL when it has
// not ended within `grace`; reaps it either way, so nothing outlives the test.
// Returns its wait status.
int EndChild(pid_t pid, std::chrono::milliseconds grace = std::chrono::seconds(20));

// The build's FORM.DAT, opened once.
const FieldParamFile& RealFieldTable();

}  // namespace vantrel::testing
