// "4) Print a Return + 8453" end to end in a real terminal (tmux, 80 x 25):
// a Form 1040 return with a schedule and two W-2s built by vntxmit, printed
// from the menu to a file printer, the job's sheets counted against the print
// plans, and the job turned into a PDF with vntpdf.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "platform/read_file.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::TmuxSession;

std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Runs a command in `dir`; its standard output, or nullopt when it failed.
std::optional<std::string> Command(const fs::path& dir, const std::string& command) {
  const std::string line = "cd " + Quote(dir.string()) + " && " + command + " 2>&1";
  FILE* p = ::popen(line.c_str(), "r");
  if (!p) return std::nullopt;
  std::string out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  const int st = ::pclose(p);
  if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) {
    ADD_FAILURE() << command << ":\n" << out;
    return std::nullopt;
  }
  return out;
}

std::string Tool(const char* name) { return Quote(std::string(VANTREL_TEST_TOOLS_DIR) + "/" + name); }

TEST(PrintE2e, ReturnPrintedFromTheMenuFillsTheSheetsThePlansGive) {
  TempFolder folder;
  testing::CopyDataSet(folder.path());
  FieldParamFile table;
  table.Open(folder.path() / "FORM.DAT");
  ReturnImage image(table);
  const std::vector<std::pair<int, std::string>> values = {
      {8, "JOHN"}, {9, "DOE"}, {11, "123456789"}, {14, "1 MAIN ST"}, {16, "ALBANY"}, {17, "NY"},
      {18, "12208"}, {27, "1"}, {89, "30000"}, {4532, "1200"}, {2992, "ACME"}, {3009, "400"},
      {2992 + 34, "BETA"}, {3009 + 34, "100"}};
  for (const auto& [n, text] : values) image.Write(n, text);
  std::string reason;
  ASSERT_TRUE(image.SaveFile(folder.path() / "12345678.9RT", &reason)) << reason;
  ASSERT_TRUE(Command(folder.path(), Tool("vntxmit") + " build 12345678.9RT 0"));
  folder.Write("VANTREL.INI", "[printer]\nlpt1 = job.prn\n");

  auto s = std::make_unique<TmuxSession>(folder.path(), VANTREL_VNT10_PATH);
  ASSERT_TRUE(s->ToMainMenu());
  s->Type("4");
  ASSERT_TRUE(s->WaitForRow(5, "12345678.9XT Ready for Xmit"));
  ASSERT_TRUE(s->WaitForRow(24, "Use Cursor Keys to Highlight Return to print then Press Enter/Return."));
  s->Keys("Enter");
  ASSERT_TRUE(s->WaitFor("Your Choices Are:"));
  ASSERT_TRUE(s->WaitForRow(23, "12345678.9XT printed to job.prn"));
  s->Type("6");
  ASSERT_TRUE(s->WaitExit());

  const std::string job = ReadWholeFile(folder.path() / "job.prn").value_or("");
  ASSERT_FALSE(job.empty());
  EXPECT_EQ(job.substr(0, 6), "\x12\r\n\x0C\r\n");
  EXPECT_EQ(job.substr(job.size() - 6), "\x0C\r\n\x12\r\n");
  // The sheets of the plans: the break before the return (a blank sheet),
  // three sheets of Form 1040, one of Schedule A, one for each W-2 and the
  // two pages of Form 8453.
  constexpr int kSheets = 1 + 3 + 1 + 2 + 2;
  EXPECT_EQ(std::count(job.begin(), job.end(), '\x0C'), kSheets);
  EXPECT_NE(job.find("JOHN"), std::string::npos);

  ASSERT_TRUE(Command(folder.path(), Tool("vntpdf") + " job.prn job.pdf"));
  const std::optional<std::string> info = Command(folder.path(), "pdfinfo job.pdf");
  ASSERT_TRUE(info);
  EXPECT_NE(info->find("Pages:           " + std::to_string(kSheets) + "\n"), std::string::npos) << *info;
  // The last page is page 2 of Form 8453; the one before carries the total
  // withheld on the two W-2s.
  const std::optional<std::string> text =
      Command(folder.path(), "pdftotext -f 8 -l 8 -layout job.pdf -");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("500"), std::string::npos) << *text;
  EXPECT_NE(text->find("JOHN DOE"), std::string::npos) << *text;
}

}  // namespace
}  // namespace vantrel
