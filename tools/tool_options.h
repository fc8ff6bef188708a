// What every command-line tool answers alike: --help prints its usage on
// standard output and ends with status 0; --version prints "TOOL (Vantrel)
// 10.1" and ends with status 0; a wrong argument prints the usage on
// standard error and ends with status 2.
#pragma once

#include <cstdio>
#include <string_view>

namespace vantrel::tools {

inline constexpr std::string_view kVersion = "10.1";
inline constexpr int kWrongArguments = 2;

// When any argument is --help (or -h) or --version: prints its answer and
// returns 0 (1 when standard output cannot take it); else returns -1 and
// the tool reads its arguments.
inline int AnswerHelpOrVersion(int argc, char** argv, std::string_view tool, std::string_view usage) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fwrite(usage.data(), 1, usage.size(), stdout);
    } else if (arg == "--version") {
      std::printf("%.*s (Vantrel) %.*s\n", static_cast<int>(tool.size()), tool.data(),
                  static_cast<int>(kVersion.size()), kVersion.data());
    } else {
      continue;
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }
  return -1;
}

// A wrong argument: the usage on standard error; returns status 2.
inline int WrongArguments(std::string_view usage) {
  std::fwrite(usage.data(), 1, usage.size(), stderr);
  return kWrongArguments;
}

}  // namespace vantrel::tools
