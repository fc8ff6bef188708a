// "4) Print a Return + 8453" end to end in a real terminal (tmux, 80 x 25):
// a Form 1040 return with a schedule and two W-2s built by vntxmit, printed
// from the menu to a file printer, the job's sheets counted against the print
// plans, and the job turned into a PDF with vntpdf.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <regex>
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

// A Form 1040 return with a Schedule A and two W-2s, and its transmission
// file, in a folder with the data set.
void WriteBuiltReturn(const TempFolder& folder) {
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
}

// "4) Print a Return + 8453" on the only transmission file, back to the
// menu, which says where the job went (`told`, when given) on row 23.
void PrintFromTheMenu(const TmuxSession& s, const std::string& told = {}) {
  s.Type("4");
  ASSERT_TRUE(s.WaitForRow(5, "12345678.9XT Ready for Xmit"));
  ASSERT_TRUE(s.WaitForRow(24, "Use Cursor Keys to Highlight Return to print then Press Enter/Return."));
  s.Keys("Enter");
  ASSERT_TRUE(s.WaitFor("Your Choices Are:"));
  if (!told.empty()) {
    ASSERT_TRUE(s.WaitForRow(23, told)) << s.Row(23);
  }
}

TEST(PrintE2e, ReturnPrintedFromTheMenuFillsTheSheetsThePlansGive) {
  TempFolder folder;
  WriteBuiltReturn(folder);
  folder.Write("VANTREL.INI", "[printer]\nlpt1 = job.prn\n");

  auto s = std::make_unique<TmuxSession>(folder.path(), VANTREL_VNT10_PATH);
  ASSERT_TRUE(s->ToMainMenu());
  ASSERT_NO_FATAL_FAILURE(PrintFromTheMenu(*s, "12345678.9XT printed to job.prn"));
  s->Type("6");
  ASSERT_TRUE(s->WaitExit());

  const std::string job = ReadWholeFile(folder.path() / "job.prn").value_or("");
  ASSERT_FALSE(job.empty());
  EXPECT_EQ(job.substr(0, 6), "\x12\r\n\x0C\r\n");
  EXPECT_EQ(job.substr(job.size() - 6), "\x0C\r\n\x12\r\n");
  // The sheets of the plans: three sheets of Form 1040, one of Schedule A,
  // one for each W-2 and the two pages of Form 8453, each ended by a form
  // feed; the form feed before the return sets the paper to the top of a
  // sheet and puts out no page.
  constexpr int kSheets = 3 + 1 + 2 + 2;
  EXPECT_EQ(std::count(job.begin(), job.end(), '\x0C'), 1 + kSheets);
  EXPECT_NE(job.find("JOHN"), std::string::npos);

  ASSERT_TRUE(Command(folder.path(), Tool("vntpdf") + " job.prn job.pdf"));
  const std::optional<std::string> info = Command(folder.path(), "pdfinfo job.pdf");
  ASSERT_TRUE(info);
  EXPECT_NE(info->find("Pages:           " + std::to_string(kSheets) + "\n"), std::string::npos) << *info;
  const std::optional<std::string> first =
      Command(folder.path(), "pdftotext -f 1 -l 1 -layout job.pdf -");
  ASSERT_TRUE(first);
  EXPECT_NE(first->find("JOHN"), std::string::npos) << *first;
  // The last page is page 2 of Form 8453; the one before carries the total
  // withheld on the two W-2s.
  const std::optional<std::string> text =
      Command(folder.path(), "pdftotext -f 7 -l 7 -layout job.pdf -");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("500"), std::string::npos) << *text;
  EXPECT_NE(text->find("JOHN DOE"), std::string::npos) << *text;
}

// The pdf: printer: each print of the return is a PDF of its own, with the
// pages a file printer's job of the same return comes out as.
TEST(PrintE2e, ThePdfPrinterFilesEveryJobAsAPdfOfItsOwn) {
  TempFolder folder;
  WriteBuiltReturn(folder);
  folder.Write("VANTREL.INI", "[printer]\nlpt1 = job.prn\n");
  auto s = std::make_unique<TmuxSession>(folder.path(), VANTREL_VNT10_PATH);
  ASSERT_TRUE(s->ToMainMenu());
  ASSERT_NO_FATAL_FAILURE(PrintFromTheMenu(*s));
  // The setting is read at every job.
  folder.Write("VANTREL.INI", "[printer]\nlpt1 = pdf:printouts\n");
  ASSERT_NO_FATAL_FAILURE(PrintFromTheMenu(*s, "12345678.9XT printed to printouts/12345678.9-"));
  ASSERT_NO_FATAL_FAILURE(PrintFromTheMenu(*s, "12345678.9XT printed to printouts/12345678.9-"));
  s->Type("6");
  ASSERT_TRUE(s->WaitExit());

  std::vector<fs::path> pdfs;
  for (const auto& e : fs::directory_iterator(folder.path() / "printouts")) pdfs.push_back(e.path());
  std::sort(pdfs.begin(), pdfs.end());
  ASSERT_EQ(pdfs.size(), 2u);
  ASSERT_TRUE(Command(folder.path(), Tool("vntpdf") + " job.prn job.pdf"));
  const std::optional<std::string> fromFile = Command(folder.path(), "pdftotext -layout job.pdf -");
  ASSERT_TRUE(fromFile);
  for (const fs::path& pdf : pdfs) {
    SCOPED_TRACE(pdf.filename().string());
    EXPECT_TRUE(std::regex_match(pdf.filename().string(), std::regex(R"(12345678\.9-\d{8}-\d{6}(-2)?\.pdf)")));
    EXPECT_EQ(fs::status(pdf).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    const std::optional<std::string> info = Command(folder.path(), "pdfinfo " + Quote(pdf.string()));
    ASSERT_TRUE(info);
    EXPECT_NE(info->find("Pages:           8\n"), std::string::npos) << *info;
    // Every page as the file printer's job of the same return shows it,
    // the first page Form 1040's with the name on it.
    const std::optional<std::string> text = Command(folder.path(), "pdftotext -layout " + Quote(pdf.string()) + " -");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, *fromFile);
    const std::optional<std::string> first =
        Command(folder.path(), "pdftotext -f 1 -l 1 " + Quote(pdf.string()) + " -");
    ASSERT_TRUE(first);
    EXPECT_NE(first->find("JOHN"), std::string::npos);
  }
}

}  // namespace
}  // namespace vantrel
