// vntprint as a process: a built return printed to a file and as a PDF, the
// configured LPT1 used when no output is named, and the jobs and arguments it
// stops on or refuses.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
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
#include "xmitfile/build_xmit_file.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

using testing::Quote;
using testing::Ran;

std::string ReadFile(const fs::path& p) { return ReadWholeFile(p).value_or(std::string()); }

Ran Shell(const TempFolder& dir, const std::string& command) { return testing::RunIn(dir.path(), command); }

Ran Vntprint(const TempFolder& dir, const std::string& args) { return testing::RunTool(dir.path(), "vntprint", args); }

const FieldParamFile& Table() { return testing::RealFieldTable(); }

// A Form 1040 return with a Schedule D page 1 and two W-2s, its
// transmission file beside it, and the data set in the same folder.
void WriteBuiltReturn(const fs::path& dir) {
  for (const char* f : {"FORM.DAT", "SCREENS.DAT", "8453.dat"})
    fs::copy_file(testing::RealDataDir() / f, dir / f, fs::copy_options::overwrite_existing);
  const std::vector<std::pair<int, std::string>> values = {
      {8, "JOHN"}, {9, "PUBLIC"}, {11, "123456789"}, {27, "1"}, {104, "30000"},
      {4875, "100 SH XYZ"}, {2992, "ACME"}, {3009, "250"}, {2992 + 34, "BETA"}, {3009 + 34, "50"}};
  ReturnImage image(Table());
  for (const auto& [n, text] : values) {
    std::string padded = text;
    padded.resize(static_cast<std::size_t>(Table().Read(n).length), ' ');
    image.Write(n, padded);
  }
  std::string reason;
  ASSERT_TRUE(image.SaveFile(dir / "12345678.9RT", &reason)) << reason;
  ASSERT_TRUE(BuildXmitFile(0, image, Table(), dir / "12345678.9XT", {}, &reason)) << reason;
}

int Count(const std::string& s, char c) { return static_cast<int>(std::count(s.begin(), s.end(), c)); }

TEST(VntprintTool, PrintsABuiltReturnToAFileAndAsAPdf) {
  TempFolder dir;
  WriteBuiltReturn(dir.path());
  Ran r = Vntprint(dir, "12345678.9XT -o job.prn --pdf job.pdf");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Printing 1040 Page 1\nPrinting 1040 Page 2\nPrinting Schedule D\n"
            "Printing W-2 #01 Page 1 \nPrinting W-2 #02 Page 1 \n"
            "Printing Form 8453 Page 1\nPrinting Form 8453 Page 2\n");  // each page once
  const std::string job = ReadFile(dir.path() / "job.prn");
  EXPECT_EQ(job.substr(0, 6), "\x12\r\n\x0C\r\n");
  EXPECT_EQ(job.substr(job.size() - 6), "\x0C\r\n\x12\r\n");
  // Form 1040: 4 breaks; Schedule D page 1: 1 (screen 117 continues the
  // sheet and the first W-2 follows on it); two W-2s: 2; Form 8453: 2.
  EXPECT_EQ(Count(job, '\x0C'), 9);
  // The W-2 total withheld on record 21 of Form 8453, page 1 being 136
  // characters and a line end a line after the condensed-print code.
  const std::size_t form8453 = job.find("\x0F\r\n");
  ASSERT_NE(form8453, std::string::npos);
  EXPECT_EQ(job.substr(form8453 + 3 + 20 * 138 + 122, 4), "300 ");

  Ran info = Shell(dir, "pdfinfo job.pdf");
  ASSERT_EQ(info.status, 0) << info.err;
  // The first form feed only sets the paper to the top of a sheet: eight
  // pages, the first of them Form 1040 page 1.
  EXPECT_NE(info.out.find("Pages:           8\n"), std::string::npos) << info.out;
  Ran text = Shell(dir, "pdftotext -f 1 -l 1 job.pdf -");
  EXPECT_NE(text.out.find("JOHN"), std::string::npos);
  EXPECT_NE(text.out.find("123456789"), std::string::npos);
}

TEST(VntprintTool, WithoutAnOutputTheJobGoesToTheConfiguredLpt1) {
  TempFolder dir;
  WriteBuiltReturn(dir.path());
  dir.Write("VANTREL.INI", "[printer]\nlpt1 = lpt1.prn\n");
  ASSERT_EQ(Vntprint(dir, "12345678.9XT -o first.prn").status, 0);
  Ran r = Vntprint(dir, "12345678.9XT");
  ASSERT_EQ(r.status, 0) << r.err;
  r = Vntprint(dir, "12345678.9XT");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string one = ReadFile(dir.path() / "first.prn");
  EXPECT_EQ(ReadFile(dir.path() / "lpt1.prn"), one + one);
}

TEST(VntprintTool, StoppedJobsAndRefusedArguments) {
  TempFolder dir;
  WriteBuiltReturn(dir.path());
  const std::string whole = ReadFile(dir.path() / "12345678.9XT");
  dir.Write("11111111.1XT", whole.substr(0, whole.size() - 227));
  fs::copy_file(dir.path() / "12345678.9RT", dir.path() / "11111111.1RT");
  std::string unknown = whole;
  unknown[19] = '7';
  dir.Write("22222222.2XT", unknown);
  fs::copy_file(dir.path() / "12345678.9RT", dir.path() / "22222222.2RT");
  dir.Write("33333333.3XT", whole);
  fs::create_directory(dir.path() / "cmd");
  dir.Write("cmd/VANTREL.INI", "[printer]\nlpt1 = |/bin/false\n");
  fs::copy_file(dir.path() / "12345678.9XT", dir.path() / "cmd" / "12345678.9XT");
  fs::copy_file(dir.path() / "12345678.9RT", dir.path() / "cmd" / "12345678.9RT");

  struct Case {
    std::string args;
    int status;
    std::string err;
  } cases[] = {
      {"11111111.1XT -o cut.prn", 1,
       "vntprint: An unexpected Near   F A T A L   Error has occured. Error #62\n"
       "vntprint: 11111111.1XT ends before its summary record.\n"},
      {"22222222.2XT -o unknown.prn", 1,
       "vntprint: 22222222.2XT: the first record's return type \"7\" is none of 0, 1 and 2; nothing "
       "was printed\n"},
      // The command may end before it took the whole job or after: either
      // way the printer malfunctioned; the reason follows the number.
      {"cmd/12345678.9XT --data .", 1, "vntprint: Printer has malfunctioned. Error #57\nvntprint: /bin/false"},
      {"33333333.3XT -o x.prn", 2, ""},  // no return file beside it
      {"NOSUCH.0XT", 2, "vntprint: cannot use the transmission file NOSUCH.0XT: No such file or directory\n"},
      {"12345678.9XT --data nowhere", 2, ""},
      {"12345678.9XT -o ./12345678.9XT", 2, "vntprint: the output ./12345678.9XT would replace 12345678.9XT\n"},
      {"12345678.9XT --pdf 12345678.9RT", 2, "vntprint: the output 12345678.9RT would replace ./12345678.9RT\n"},
      {"", 2, "usage: vntprint XTFILE [-o OUT] [--data DIR] [--pdf OUT.pdf]\n"},
      {"12345678.9XT -o", 2, "usage: vntprint XTFILE [-o OUT] [--data DIR] [--pdf OUT.pdf]\n"},
      {"12345678.9XT --colour", 2, "usage: vntprint XTFILE [-o OUT] [--data DIR] [--pdf OUT.pdf]\n"},
  };
  for (const Case& c : cases) {
    Ran r = Vntprint(dir, c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    // Messages end with a line end, so a message matches only itself whole.
    if (!c.err.empty()) {
      EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << c.args;
    } else {
      EXPECT_NE(r.err, "") << c.args;
    }
  }
  // What was printed before the fault is kept in the output.
  const std::string cut = ReadFile(dir.path() / "cut.prn");
  EXPECT_EQ(cut.substr(0, 6), "\x12\r\n\x0C\r\n");
  EXPECT_EQ(cut.find('\x0F'), std::string::npos);
  EXPECT_EQ(ReadFile(dir.path() / "unknown.prn"), "\x12\r\n");
  EXPECT_EQ(ReadFile(dir.path() / "12345678.9XT"), whole);
}

}  // namespace
}  // namespace vantrel
