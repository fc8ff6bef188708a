// How every tool reads its command line: the options it knows, each given
// once, those that take a value followed by it, any other word beginning
// with "-" refused, and the plain words kept in order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tools/tool_options.h"

namespace vantrel {
namespace {

TEST(ToolArguments, OptionsOnceEachAndThePlainWordsInOrder) {
  struct Case {
    const char* what;
    std::vector<std::string> words;  // after the tool's name
    // Whether ReadToolArguments gives a result at all; where this is false, plain and options stay
    // empty and are not compared.
    bool read;
    std::vector<std::string> plain;
    std::map<std::string, std::string, std::less<>> options;
  };
  // A value option takes the next word whatever it looks like: {"--data", "--advice"} stores
  // "--advice" as the value and sets no flag. A flag is stored with an empty value.
  const std::vector<Case> cases = {
      {"nothing", {}, true, {}, {}},
      {"plain words in order", {"b.RT", "0", "a"}, true, {"b.RT", "0", "a"}, {}},
      {"options among the words", {"--advice", "x.RT", "--data", "run", "0"}, true, {"x.RT", "0"},
       {{"--advice", ""}, {"--data", "run"}}},
      {"a value that looks like an option is the value", {"--data", "--advice"}, true, {}, {{"--data", "--advice"}}},
      {"an empty value", {"--data", ""}, true, {}, {{"--data", ""}}},
      {"a lone dash is a plain word", {"-", "0"}, true, {"-", "0"}, {}},
      {"an empty word is a plain word", {"", "0"}, true, {"", "0"}, {}},
      {"a value option given twice", {"--data", "a", "--data", "a"}, false, {}, {}},
      {"a flag given twice", {"--advice", "x", "--advice"}, false, {}, {}},
      {"a value missing at the end", {"x", "--data"}, false, {}, {}},
      {"an option the tool does not know", {"x", "--bogus"}, false, {}, {}},
      {"a short option the tool does not know", {"-x"}, false, {}, {}},
      {"a flag given a value is a flag and a word", {"--advice", "yes"}, true, {"yes"}, {{"--advice", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<char*> argv = {const_cast<char*>("tool")};
    // argv needs writable pointers and c is const, so the words are copied. The pointers reach
    // into this copy, which must stay unchanged while argv is in use.
    std::vector<std::string> words = c.words;
    for (std::string& w : words) argv.push_back(w.data());
    // Reading starts at index 1, past the tool's name. The first list holds the options that take
    // a value, the second the flags. argv has no closing null here, so the count is the only
    // bound.
    const auto args =
        tools::ReadToolArguments(static_cast<int>(argv.size()), argv.data(), 1, {"--data", "-o"}, {"--advice"});
    ASSERT_EQ(args.has_value(), c.read);
    if (!args) continue;
    EXPECT_EQ(args->plain, c.plain);
    EXPECT_EQ(args->options, c.options);
  }
}

// Value returns an empty string both for --data given as "" and for -o not given, so only Has can
// tell the two apart.
TEST(ToolArguments, ValueAndHasTellAnOptionNotGivenFromOneGivenEmpty) {
  std::string tool = "tool", data = "--data", empty;
  char* argv[] = {tool.data(), data.data(), empty.data()};
  const auto args = tools::ReadToolArguments(3, argv, 1, {"--data", "-o"});
  ASSERT_TRUE(args);
  EXPECT_TRUE(args->Has("--data"));
  EXPECT_EQ(args->Value("--data"), "");
  EXPECT_FALSE(args->Has("-o"));
  EXPECT_EQ(args->Value("-o"), "");
}

// Starting at index 2 passes over argv[1]. From index 1, -o would take the file name as its value
// and plain would be empty.
TEST(ToolArguments, TheCommandWordIsSkipped) {
  std::string tool = "vntxmit", command = "-o", file = "12345678.9XT";
  char* argv[] = {tool.data(), command.data(), file.data()};
  // Read from the word after the command, the command itself is no option.
  const auto args = tools::ReadToolArguments(3, argv, 2, {"-o"});
  ASSERT_TRUE(args);
  EXPECT_EQ(args->plain, std::vector<std::string>{"12345678.9XT"});
  EXPECT_FALSE(args->Has("-o"));
}

}  // namespace
}  // namespace vantrel
