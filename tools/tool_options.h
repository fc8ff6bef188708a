// What every command-line tool answers alike: --help prints its usage on
// standard output and ends with status 0; --version prints "TOOL (Vantrel)
// 10.1" and ends with status 0; a wrong argument prints the usage on
// standard error and ends with status 2.  And how every tool reads its
// arguments: the options it knows, each at most once, and the plain words.
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The arguments of a command line: the options given, and the plain words
// in order.
struct ToolArguments {
  std::vector<std::string> plain;
  std::map<std::string, std::string, std::less<>> options;  // each given, with its value ("" for a flag)

  bool Has(std::string_view option) const { return options.find(option) != options.end(); }
  // The value given with `option`; empty when it was not given.
  std::string Value(std::string_view option) const {
    const auto it = options.find(option);
    return it == options.end() ? std::string() : it->second;
  }
};

// Reads argv[first] to argv[argc - 1] (after the tool's name, and its
// command word where it takes one): an option of `withValue` is followed by
// its value, one of `flags` stands alone, and each is given at most once;
// any other word beginning with "-" (a lone "-" aside) is an option the tool
// does not know; the rest are plain words.  Nullopt when a word is wrong.
inline std::optional<ToolArguments> ReadToolArguments(int argc, char** argv, int first,
                                                      std::initializer_list<std::string_view> withValue,
                                                      std::initializer_list<std::string_view> flags = {}) {
  const auto among = [](std::initializer_list<std::string_view> names, std::string_view word) {
    return std::find(names.begin(), names.end(), word) != names.end();
  };
  ToolArguments a;
  for (int i = first; i < argc; ++i) {
    const std::string_view word = argv[i];
    const bool takesValue = among(withValue, word);
    if (takesValue || among(flags, word)) {
      if (a.Has(word) || (takesValue && i + 1 >= argc)) return std::nullopt;
      a.options.emplace(std::string(word), takesValue ? std::string(argv[++i]) : std::string());
    } else if (word.size() > 1 && word[0] == '-') {
      return std::nullopt;
    } else {
      a.plain.emplace_back(word);
    }
  }
  return a;
}

}  // namespace vantrel::tools
