// Every command-line tool as a preparer first meets it: --help, --version,
// a wrong option, a file of the wrong kind, a return built for a form it
// does not hold and a settings file that cannot be used.  Each row gives the
// exit status and the first line the tool writes, on standard output or on
// standard error.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/return_fields.h"
#include "tests/support/fixtures.h"
#include "tests/support/run_tool.h"
#include "xmitfile/build_xmit_file.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// A Form 1040 return (12345678.9RT) with its transmission file, a return
// without one (22222222.2RT), a file that is neither (junk.XT) and the data
// set, in one folder.
void WriteFiles(const testing::TempFolder& dir) {
  for (const char* f : {"FORM.DAT", "SCREENS.DAT", "8453.dat"})
    fs::copy_file(testing::RealDataDir() / f, dir.path() / f);
  const FieldParamFile& table = testing::RealFieldTable();
  for (const char* ssn : {"123456789", "222222222"}) {
    ReturnImage image(table);
    for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{{8, "JOHN"}, {9, "PUBLIC"}, {11, ssn}}) {
      std::string padded = text;
      padded.resize(static_cast<std::size_t>(table.Read(n).length), ' ');
      image.Write(n, padded);
    }
    std::string reason;
    const std::string name = NewReturnName(ssn);
    ASSERT_TRUE(image.SaveFile(dir.path() / name, &reason)) << reason;
    if (name == "12345678.9RT") {
      ASSERT_TRUE(BuildXmitFile(0, image, table, dir.path() / "12345678.9XT", {}, &reason)) << reason;
    }
  }
  dir.Write("junk.XT", "these are not transmission records\n");
  fs::create_directory(dir.path() / "badini");
  fs::copy_file(dir.path() / "12345678.9XT", dir.path() / "badini" / "12345678.9XT");
  fs::copy_file(dir.path() / "12345678.9RT", dir.path() / "badini" / "12345678.9RT");
  dir.Write("badini/VANTREL.INI", "[printer]\nlpt 1 = job.prn\n");
}

struct Invocation {
  const char* tool;
  std::string args;
  int status;
  bool onStdout;  // the first line is on standard output (else on standard error)
  std::string firstLine;
};

TEST(ToolInvocations, StatusAndFirstLine) {
  testing::TempFolder dir;
  WriteFiles(dir);
  if (::testing::Test::HasFatalFailure()) return;
  std::vector<Invocation> rows;
  const std::pair<const char*, const char*> usages[] = {
      {"vntcheck", "usage: vntcheck RETURNFILE FORMTYPE [--data DIR] [--advice]"},
      {"vntxmit", "usage: vntxmit build RETURNFILE FORMTYPE [-o OUT] [--data DIR]"},
      {"vntprint", "usage: vntprint XTFILE [-o OUT] [--data DIR] [--pdf OUT.pdf]"},
      {"vntpdf", "usage: vntpdf JOBFILE OUT.pdf [--job N | --last]"},
      {"vnthost", "usage: vnthost --save FOLDER [options]"},
      {"vntdata", "usage: vntdata compile <data dir> <output dir>"},
  };
  for (const auto& [tool, usage] : usages) {
    rows.push_back({tool, "--help", 0, true, usage});
    rows.push_back({tool, "--version", 0, true, std::string(tool) + " (Vantrel) 10.1"});
    rows.push_back({tool, "--bogus x", 2, false,
                    std::string(tool) == "vnthost" ? "vnthost: unknown option --bogus" : usage});
  }
  const std::vector<Invocation> kinds = {
      // An unknown option after a command's files is as wrong as before them.
      {"vntxmit", "build 12345678.9RT 0 --bogus", 2, false, usages[1].second},
      {"vntcheck", "12345678.9RT --bogus 0", 2, false, usages[0].second},
      {"vntprint", "12345678.9RT", 2, false,
       "vntprint: 12345678.9RT is a return file, not a transmission file: print its transmission file "
       "12345678.9XT, which \"3) Validate & Build an Xmit File\" or \"vntxmit build 12345678.9RT FORMTYPE\" "
       "writes"},
      {"vntprint", "junk.XT", 2, false,
       "vntprint: junk.XT is not a transmission file: record length is not four digits"},
      {"vntcheck", "12345678.9XT 0", 2, false,
       "vntcheck: 12345678.9XT is a transmission file, not a return file: check its return file 12345678.9RT"},
      {"vntxmit", "build 12345678.9XT 0", 2, false,
       "vntxmit: 12345678.9XT is a transmission file, not a return file: build from its return file "
       "12345678.9RT"},
      {"vntxmit", "build 22222222.2RT 1", 2, false,
       "vntxmit: refused 22222222.2RT: the return holds no primary SSN on Form 1040A (form type 1); it seems "
       "to hold Form 1040: build it with form type 0"},
      {"vntxmit", "build 22222222.2RT 2", 2, false,
       "vntxmit: refused 22222222.2RT: the return holds no primary SSN on Form 1040EZ (form type 2); it seems "
       "to hold Form 1040: build it with form type 0"},
      {"vntprint", "badini/12345678.9XT --data .", 1, false,
       "vntprint: VANTREL.INI line 2: unknown key \"lpt 1\" in [printer]. The only key of [printer] is lpt1."},
  };
  rows.insert(rows.end(), kinds.begin(), kinds.end());
  for (const Invocation& row : rows) {
    SCOPED_TRACE(std::string(row.tool) + " " + row.args);
    const testing::Ran r = testing::RunTool(dir.path(), row.tool, row.args);
    EXPECT_EQ(r.status, row.status) << r.err;
    EXPECT_EQ(FirstLine(row.onStdout ? r.out : r.err), row.firstLine);
    // Help and version write nothing else; a refusal writes nothing on
    // standard output.
    if (row.status == 0) {
      EXPECT_EQ(r.err, "");
    } else if (row.status == 2) {
      EXPECT_EQ(r.out, "");
    }
  }
  // A refused build leaves no transmission file behind.
  EXPECT_FALSE(fs::exists(dir.path() / "22222222.2XT"));
  EXPECT_FALSE(fs::exists(dir.path() / "badini" / "job.prn"));
}

}  // namespace
}  // namespace vantrel
