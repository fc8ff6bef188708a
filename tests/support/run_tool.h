// Running the command-line tools (and other programs) as processes from a
// test: the exit status and what they wrote on standard output and error.
#pragma once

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

// The build's FORM.DAT, opened once.
const FieldParamFile& RealFieldTable();

}  // namespace vantrel::testing
