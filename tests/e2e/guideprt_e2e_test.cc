// guideprt end to end in a real terminal (tmux, 80 x 25): the program as
// built, in a fresh working folder with the shipped guide, printing to the
// printer its VANTREL.INI names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/tmux_session.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::TmuxSession;

// A file that cannot be opened comes back as an empty string, just like an empty file, so a caller
// that goes on to index the bytes has to check for that first.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Empty parts are kept, so text that ends with `sep` gives a last empty part: "a\r\nb\r\n" becomes
// "a", "b", "". The tests use that part as proof of the final separator and then pop it. `sep`
// must not be empty, or the search would match at `from` forever.
std::vector<std::string> Split(const std::string& s, const std::string& sep) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = s.find(sep, from)) != std::string::npos; from = at + sep.size())
    parts.push_back(s.substr(from, at - from));
  parts.push_back(s.substr(from));
  return parts;
}

// Returns standard output only and drops the command's exit status; a command that cannot be
// started gives an empty string. Callers therefore judge a tool by the text it printed.
std::string Capture(const std::string& command) {
  std::string out;
  FILE* f = ::popen(command.c_str(), "r");
  if (!f) return out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
  ::pclose(f);
  return out;
}

class Guideprt : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy_file(testing::RealDataDir() / "vntguide.doc", folder.path() / "vntguide.doc"); }
  void UsePrinter(const std::string& lpt1) { folder.Write("VANTREL.INI", "[printer]\nlpt1 = " + lpt1 + "\n"); }
  // guideprt in the folder; its exit status shows on the terminal after it.
  std::unique_ptr<TmuxSession> Start() {
    // The `;` runs the echo whatever guideprt returned. The number appears only once the shell
    // expands `$?`, so waiting for "guideprt-exit=0" also waits for the program's end.
    return std::make_unique<TmuxSession>(
        folder.path(), std::string(VANTREL_TEST_RUN_DIR) + "/guideprt; echo guideprt-exit=$?");
  }
  TempFolder folder;
};

TEST_F(Guideprt, PrintsTheShippedGuidePageByPage) {
  UsePrinter("GUIDE.PRN");
  auto s = Start();
  ASSERT_TRUE(s->WaitForRow(25, "Press <ESCAPE> to quit or any other key to start printing."));
  EXPECT_EQ(s->Row(1).find("Vantrel User's Guide Print Utility"), 20u);
  EXPECT_EQ(s->Row(24).find("Be sure printer is ready."), 0u);
  s->Type(" ");
  ASSERT_TRUE(s->WaitFor("guideprt-exit=0"));

  // The guide's own lines, as the printer should get them.
  std::vector<std::string> lines = Split(ReadFile(folder.path() / "vntguide.doc"), "\r\n");
  ASSERT_TRUE(lines.back().empty());  // the last line's end
  lines.pop_back();
  // More than 110 lines means at least three pages at 55 a page, so the loop below meets full
  // pages as well as the last one.
  ASSERT_GT(lines.size(), 110u);  // the shipped guide runs to several pages

  const std::string job = ReadFile(folder.path() / "GUIDE.PRN");
  ASSERT_FALSE(job.empty());
  // This byte comes once, ahead of the first page; the header comparison below would fail if a
  // later page repeated it.
  EXPECT_EQ(job.front(), '\x12');
  std::vector<std::string> pages = Split(job.substr(1), "\x0c");
  ASSERT_TRUE(pages.back().empty()) << "the job ends with a form feed";
  pages.pop_back();
  // Rounds up: 110 lines give 164 / 55 = 2 pages, 111 give 165 / 55 = 3.
  ASSERT_EQ(pages.size(), (lines.size() + 54) / 55);
  std::size_t next = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    char number[24];
    std::snprintf(number, sizeof number, "%5zu", p + 1);
    // The bare carriage return goes back to column 0 without a new line, so the page number lands
    // on the title's row: the title fills columns 32 to 51, and "Page:" starts at 66.
    const std::string header = std::string(32, ' ') + "VANTREL USER'S GUIDE\r" + std::string(66, ' ') +
                               "Page:" + number + "\n\r\n";
    // Stops the test on a mismatch, because the `substr` below would throw on a page shorter than
    // the header.
    ASSERT_EQ(pages[p].substr(0, header.size()), header);
    std::vector<std::string> body = Split(pages[p].substr(header.size()), "\r\n");
    ASSERT_TRUE(body.back().empty());
    body.pop_back();
    // The last page holds the remainder: with 120 lines, page index 2 has 120 - 110 = 10.
    EXPECT_EQ(body.size(), p + 1 < pages.size() ? 55u : lines.size() - 55 * p);
    for (const std::string& b : body) {
      ASSERT_LT(next, lines.size());
      EXPECT_EQ(b, "          " + lines[next]);
      ++next;
    }
  }
  // `next` runs on across pages, so this catches guide lines missing from the end of the job.
  EXPECT_EQ(next, lines.size());

  // The job read as paper: one sheet a page.
  const std::string tools = VANTREL_TEST_TOOLS_DIR;
  const std::string pdf = (folder.path() / "guide.pdf").string();
  const std::string made = Capture(tools + "/vntpdf '" + (folder.path() / "GUIDE.PRN").string() + "' '" + pdf + "'");
  EXPECT_NE(made.find(std::to_string(pages.size()) + " pages"), std::string::npos) << made;
  const std::string info = Capture("pdfinfo '" + pdf + "'");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))")));
  EXPECT_EQ(std::stoul(m[1]), pages.size());
  // With -layout, the title and the overprinted page number must come out as one row of text.
  const std::string page2 = Capture("pdftotext -layout -f 2 -l 2 '" + pdf + "' -");
  EXPECT_TRUE(std::regex_search(page2, std::regex(R"(VANTREL USER'S GUIDE +Page: +2\n)"))) << page2;
}

TEST_F(Guideprt, ThePdfPrinterFilesTheGuideAsAPdfNamedGuide) {
  UsePrinter("pdf:out");
  auto s = Start();
  ASSERT_TRUE(s->WaitForRow(25, "Press <ESCAPE> to quit or any other key to start printing."));
  s->Type(" ");
  ASSERT_TRUE(s->WaitFor("guideprt-exit=0"));
  std::vector<fs::path> pdfs;
  for (const auto& e : fs::directory_iterator(folder.path() / "out")) pdfs.push_back(e.path());
  ASSERT_EQ(pdfs.size(), 1u);
  // The digits are a run-time stamp, so only their shape can be checked.
  EXPECT_TRUE(std::regex_match(pdfs[0].filename().string(), std::regex(R"(guide-\d{8}-\d{6}\.pdf)")))
      << pdfs[0];
  // One page a page of the guide: 55 lines of it on each.
  std::vector<std::string> lines = Split(ReadFile(folder.path() / "vntguide.doc"), "\r\n");
  lines.pop_back();
  const std::string info = Capture("pdfinfo '" + pdfs[0].string() + "'");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))")));
  EXPECT_EQ(std::stoul(m[1]), (lines.size() + 54) / 55);
  const std::string page1 = Capture("pdftotext -layout -f 1 -l 1 '" + pdfs[0].string() + "' -");
  EXPECT_TRUE(std::regex_search(page1, std::regex(R"(VANTREL USER'S GUIDE +Page: +1\n)"))) << page1;
}

TEST_F(Guideprt, EscapeAtThePromptPrintsNothing) {
  UsePrinter("GUIDE.PRN");
  auto s = Start();
  ASSERT_TRUE(s->WaitForRow(25, "Press <ESCAPE> to quit"));
  s->Keys("Escape");
  ASSERT_TRUE(s->WaitFor("guideprt-exit=0"));
  // The printer's file must not even be created, not merely stay empty.
  EXPECT_FALSE(fs::exists(folder.path() / "GUIDE.PRN"));
}

TEST_F(Guideprt, AMissingGuideIsReported) {
  // Undoes the copy made by SetUp, and must come before the program starts.
  fs::remove(folder.path() / "vntguide.doc");
  auto s = Start();
  ASSERT_TRUE(s->WaitForRow(11, "VNTGUIDE.DOC NOT found . . ."));
  EXPECT_EQ(s->Row(25).find("Press any key to return to DOS."), 0u);
  s->Type("x");
  ASSERT_TRUE(s->WaitFor("guideprt-exit=0"));
}

TEST_F(Guideprt, APrinterFailureIsReportedOnTheRestoredTerminal) {
  struct Case {
    const char* name;
    std::string lpt1;
    std::string report;
  };
  // The first printer cannot be opened at all; the second is a command that starts and then exits
  // with a failure.
  for (const Case& c : {Case{"a device that does not exist", "/dev/vantrel-no-such-printer",
                             "guideprt: nothing was printed: the printer is unavailable"},
                        Case{"a print command that fails", "|false", "the printer has malfunctioned"}}) {
    SCOPED_TRACE(c.name);
    UsePrinter(c.lpt1);
    auto s = Start();
    ASSERT_TRUE(s->WaitForRow(25, "Press <ESCAPE> to quit"));
    s->Keys("Enter");
    ASSERT_TRUE(s->WaitFor("guideprt-exit=1"));
    // The report may run over more than one row.
    std::string shown;
    // Rows are joined with nothing between them, so a message broken at the screen's edge can
    // still match.
    for (const std::string& row : s->Screen()) shown += row;
    EXPECT_NE(shown.find(c.report), std::string::npos) << shown;
    const std::string modes = s->TtyModes();
    // The leading space matters: a mode that is off shows as "-icanon", which must not match. The
    // space after "echo" likewise keeps out longer names such as "echoe".
    EXPECT_NE(modes.find(" icanon"), std::string::npos) << modes;
    EXPECT_NE(modes.find(" echo "), std::string::npos) << modes;
  }
}

}  // namespace
}  // namespace vantrel
