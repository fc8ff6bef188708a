// vntcheck as a process: the messages on standard output exactly as the
// run stores them, the exit status, what it writes back into the return,
// and the files it cannot use.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "platform/read_file.h"
#include "tests/support/fixtures.h"
#include "tests/support/run_tool.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

using testing::Quote;
using testing::Ran;

// A file that cannot be read comes back as an empty string, so it shows as a failed comparison in
// the caller.
std::string ReadFile(const fs::path& p) { return ReadWholeFile(p).value_or(std::string()); }

// The arguments are one piece of command-line text, which is why callers pass every path through
// Quote.
Ran Vntcheck(const TempFolder& dir, const std::string& args) { return testing::RunTool(dir.path(), "vntcheck", args); }

const FieldParamFile& Table() { return testing::RealFieldTable(); }

// A return file in `dir` holding the given field values.
fs::path WriteReturn(const fs::path& dir, const std::vector<std::pair<int, std::string>>& fields) {
  // Fields that are not listed stay as a new image has them, so an empty list gives the blank
  // return.
  ReturnImage image(Table());
  for (const auto& [n, text] : fields) image.Write(n, text);
  const fs::path path = dir / "12345678.9RT";
  std::string reason;
  // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
  EXPECT_TRUE(image.SaveFile(path, &reason)) << reason;
  return path;
}

void CopyFormDat(const fs::path& dir) {
  fs::copy_file(testing::RealDataDir() / "FORM.DAT", dir / "FORM.DAT", fs::copy_options::overwrite_existing);
}

TEST(VntcheckTool, BlankForm1040PrintsTheTenMessagesAsStored) {
  TempFolder dir;
  CopyFormDat(dir.path());
  const fs::path ret = WriteReturn(dir.path(), {});
  const Ran r = Vntcheck(dir, Quote(ret.string()) + " 0");
  EXPECT_EQ(r.status, 1);
  // The text is compared whole, so the order of the messages counts, and so does the blank after
  // the first full stop.
  EXPECT_EQ(r.out,
            "Missing First or Last Name. \n"
            "Missing or Incomplete Primary SSN.\n"
            "Missing Street Address.\n"
            "Missing City.\n"
            "Missing State.\n"
            "Either Both or Neither Primary PECF Boxes are \"X\".\n"
            "Missing Filing Status.\n"
            "Missing Overpaid Amount (Line 64).\n"
            "Missing Total Income (Line 23).\n"
            "Missing Total Tax (1040 Line 55).\n");
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(fs::exists(dir.path() / "12345678.9ER"));
}

TEST(VntcheckTool, CleanReturnExitsZeroAndOnlyStreetAndCityAreRewritten) {
  TempFolder dir;
  CopyFormDat(dir.path());
  // Street and city start with blanks on purpose: they are the two fields the run is expected to
  // shift to the left.
  const fs::path ret = WriteReturn(dir.path(), {{347, "JOHN"}, {348, "DOE"}, {350, "123456789"},
                                                {351, "   1 MAIN ST"}, {352, "  ALBANY"}, {353, "NY"},
                                                {354, "12208"}, {356, "X"}});
  // Taken before the run, because vntcheck writes into this same file.
  std::string before = ReadFile(ret);
  // The run from another folder: FORM.DAT is looked for beside the return.
  const Ran r = Vntcheck(dir, Quote(ret.string()) + " 2");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");

  const FieldParam& street = Table().Read(351);
  const FieldParam& city = Table().Read(352);
  // Positions count from 1, string offsets from 0. The new text is padded to the full field length
  // so that the bytes after it keep their place: "   1 MAIN ST" loses three blanks in front and
  // gains three at the end. The field must be at least 9 wide, and the city 6.
  before.replace(street.position - 1, street.length, "1 MAIN ST" + std::string(street.length - 9, ' '));
  before.replace(city.position - 1, city.length, "ALBANY" + std::string(city.length - 6, ' '));
  // Comparing the whole file also shows that no byte outside the two fields has changed.
  EXPECT_EQ(ReadFile(ret), before);
  EXPECT_FALSE(fs::exists(dir.path() / "12345678.9ER"));
}

// --advice: the arithmetic advice after the messages, one "advice: " line
// each; the exit status stays that of the checks, advice or not.
TEST(VntcheckTool, AdviceFollowsTheMessagesAndLeavesTheStatus) {
  TempFolder dir;
  CopyFormDat(dir.path());
  // These values pass the checks but hold one wrong sum: 28500 + 320 is 28820, while field 361
  // holds 28000. 28000 - 5100 is 22900, as field 364 has it, so a single line of advice is
  // expected.
  const std::vector<std::pair<int, std::string>> passing = {
      {347, "JOHN"}, {348, "DOE"}, {350, "123456789"}, {351, "1 MAIN ST"}, {352, "ALBANY"},
      {353, "NY"}, {354, "12208"}, {356, "X"}, {358, "28500"}, {359, "320"}, {361, "28000"},
      {363, "5100"}, {364, "22900"}};
  const std::string kLine3 = "advice: Form 1040EZ line 3 holds 28000; line 1 plus line 2 is 28500 + 320 = 28820.\n";
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> fields;
    std::string args;
    int status;
    std::string out;
  };
  // The list is taken by value, so passing itself keeps its field for the later cases.
  auto without = [](std::vector<std::pair<int, std::string>> v, int field) {
    std::erase_if(v, [field](const auto& f) { return f.first == field; });
    return v;
  };
  // Each args text starts with a blank because it is joined straight to the quoted path. The last
  // case leaves out field 359, so its lines agree as 100 and no advice follows, though the missing
  // fields still give status 1.
  const Case cases[] = {
      {"a passing return with advice", passing, " 2 --advice", 0, kLine3},
      {"the same without --advice", passing, " 2", 0, ""},
      {"--advice before the form type", passing, " --advice 2", 0, kLine3},
      {"a failing return: messages first", without(passing, 350), " 2 --advice", 1,
       "Missing or Incomplete Primary SSN.\n" + kLine3},
      {"a return whose lines agree", {{347, "JOHN"}, {358, "100"}, {361, "100"}, {364, "100"}},
       " 2 --advice", 1,
       "Missing or Incomplete Primary SSN.\nMissing Street Address.\nMissing City.\nMissing State.\n"
       "Either Both or Neither PECF Boxes are \"X\".\n"},
  };
  for (const Case& c : cases) {
    // The return is written afresh for each case, so nothing the previous run wrote back carries
    // over.
    const fs::path ret = WriteReturn(dir.path(), c.fields);
    const Ran r = Vntcheck(dir, Quote(ret.string()) + c.args);
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.what;
    EXPECT_EQ(r.err, "") << c.what;
    EXPECT_FALSE(fs::exists(dir.path() / "12345678.9ER")) << c.what;
  }
  const fs::path ret = WriteReturn(dir.path(), passing);
  // Giving the flag twice is refused with status 2, although the return itself would pass.
  EXPECT_EQ(Vntcheck(dir, Quote(ret.string()) + " 2 --advice --advice").status, 2);
}

TEST(VntcheckTool, FormDatFromTheDataFolder) {
  // The return lies apart from FORM.DAT, so the first run cannot find the table and ends with 2.
  // The second runs on the same return with --data and gets as far as the checks, which end with
  // 1.
  TempFolder data, returns;
  CopyFormDat(data.path());
  const fs::path ret = WriteReturn(returns.path(), {});
  const Ran without = Vntcheck(returns, Quote(ret.string()) + " 2");
  EXPECT_EQ(without.status, 2);
  EXPECT_EQ(without.out, "");
  EXPECT_NE(without.err.find("FORM.DAT"), std::string::npos) << without.err;

  const Ran with = Vntcheck(returns, Quote(ret.string()) + " 2 --data " + Quote(data.path().string()));
  EXPECT_EQ(with.status, 1) << with.err;
  // 28 is the length of the expected line with its line end, so only the first message is
  // compared.
  EXPECT_EQ(with.out.substr(0, 28), "Missing First or Last Name.\n");
}

TEST(VntcheckTool, FilesAndArgumentsItCannotUse) {
  TempFolder dir;
  CopyFormDat(dir.path());
  const fs::path ret = WriteReturn(dir.path(), {});
  const std::string r = Quote(ret.string());
  // inMessage is just a part of the expected error text: the word "usage", the argument at fault,
  // or the name of the file.
  const struct {
    std::string args;
    std::string inMessage;
  } cases[] = {
      {"", "usage"},
      {r, "usage"},
      {r + " 3", "form type"},
      {r + " A", "form type"},
      {r + " 0 extra", "usage"},
      {r + " 0 --data", "usage"},
      {Quote((dir.path() / "99999999.9RT").string()) + " 0", "99999999.9RT"},
      {Quote(dir.path().string()) + " 0", "not a regular file"},
  };
  for (const auto& c : cases) {
    const Ran ran = Vntcheck(dir, c.args);
    EXPECT_EQ(ran.status, 2) << c.args;
    // Status 2 means that no check was run, so standard output, where the messages go, must stay
    // empty.
    EXPECT_EQ(ran.out, "") << c.args;
    EXPECT_NE(ran.err.find(c.inMessage), std::string::npos) << c.args << ": " << ran.err;
  }
}

}  // namespace
}  // namespace vantrel
