// vntpdf as a process: printer jobs turned into PDF files, read back with
// poppler-utils (pdfinfo for the pages, pdftotext -bbox for where every word
// stands, pdftoppm for the ink of the box characters).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "core/screen_library.h"
#include "platform/cp437.h"
#include "platform/fakes_printer.h"
#include "print/print_job.h"
#include "tests/support/fixtures.h"
#include "tests/support/run_tool.h"
#include "xmitfile/build_xmit_file.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::Quote;
using testing::TempFolder;

// The sheet as vntpdf lays it out: an 8-inch line 18 points from the left
// edge of a US-letter page, 12 points a line.
constexpr double kLeftPt = 18, kLinePt = 12;
constexpr double kPicaPt = 7.2, kCondensedPt = 576.0 / 136;

struct Ran {
  int status = -1;
  std::string out;
};

Ran RunCommand(const std::string& command) {
  Ran r;
  FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
  const int st = ::pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string VntpdfPath() { return std::string(VANTREL_TEST_TOOLS_DIR) + "/vntpdf"; }

int Pages(const fs::path& pdf) {
  const Ran r = RunCommand("pdfinfo '" + pdf.string() + "'");
  std::smatch m;
  static const std::regex pages(R"(Pages:\s+(\d+))");
  return std::regex_search(r.out, m, pages) ? std::stoi(m[1]) : -1;
}

struct Word {
  double xMin, yMin, xMax, yMax;
  std::string text;
};

std::string Unescape(std::string s) {
  for (auto [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"},
                          {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
    for (std::size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, from.size(), to);
  }
  return s;
}

// The words of one page with their boxes, in points from the top left.
std::vector<Word> Words(const fs::path& pdf, int page) {
  const std::string n = std::to_string(page);
  const Ran r = RunCommand("pdftotext -bbox -f " + n + " -l " + n + " '" + pdf.string() + "' -");
  std::vector<Word> words;
  static const std::regex word(
      R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">(.*)</word>)re");
  for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), word); it != std::sregex_iterator();
       ++it) {
    const auto& m = *it;
    words.push_back(Word{std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]),
                         Unescape(m[5])});
  }
  return words;
}

// Splits UTF-8 text into its characters.
std::vector<std::string> Characters(const std::string& utf8) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t len = 1;
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xF0) len = 4;
    else if (c >= 0xE0) len = 3;
    else if (c >= 0xC0) len = 2;
    out.push_back(utf8.substr(i, len));
    i += len;
  }
  return out;
}

// The page as the paper shows it: every line that carries text, as
// "NN|text" with its 1-based line number and each word at its column (in
// columns of `pitch` points).
std::vector<std::string> Picture(const fs::path& pdf, int page, double pitch) {
  std::map<int, std::vector<std::string>> lines;
  for (const Word& w : Words(pdf, page)) {
    const int line = static_cast<int>(std::floor((w.yMin + w.yMax) / 2 / kLinePt)) + 1;
    const int col = static_cast<int>(std::lround((w.xMin - kLeftPt) / pitch));
    std::vector<std::string>& cells = lines[line];
    const std::vector<std::string> chars = Characters(w.text);
    if (cells.size() < col + chars.size()) cells.resize(col + chars.size(), " ");
    for (std::size_t i = 0; i < chars.size(); ++i) cells[col + i] = chars[i];
  }
  std::vector<std::string> out;
  for (const auto& [line, cells] : lines) {
    std::string text;
    for (const std::string& c : cells) text += c;
    char number[8];
    std::snprintf(number, sizeof number, "%02d|", line);
    out.push_back(number + text);
  }
  return out;
}

class Vntpdf : public ::testing::Test {
 protected:
  // Writes the job, runs vntpdf on it and expects it to succeed.
  fs::path Convert(const std::string& job) {
    folder.Write("job.prn", job);
    const fs::path pdf = folder.path() / "job.pdf";
    const Ran r = RunCommand(VntpdfPath() + " '" + (folder.path() / "job.prn").string() + "' '" + pdf.string() + "'");
    EXPECT_EQ(r.status, 0) << r.out;
    return pdf;
  }
  TempFolder folder;
};

std::string Times(int n, char c) { return std::string(static_cast<std::size_t>(n), c); }

struct PaperCase {
  const char* name;
  std::string job;
  int pages;
  int page;  // the page whose picture is checked
  bool condensedColumns;
  std::vector<std::string> picture;
};

TEST_F(Vntpdf, JobsComeOutOnPaperAsThePrinterPutsThem) {
  const std::string A80 = Times(80, 'A'), C80 = Times(80, 'C');
  const std::string D136 = Times(136, 'D'), E136 = Times(136, 'E');
  const std::vector<PaperCase> cases = {
      {"lines ended by CR LF, below the opening line end", "\x12\r\nONE\r\nTWO\r\n", 1, 1, false,
       {"02|ONE", "03|TWO"}},
      {"a line of more than 80 characters wraps after column 80", "\x12\r\n" + A80 + "BBBBB", 1, 1,
       false, {"02|" + A80, "03|BBBBB"}},
      {"a full line followed by its line end is one line", "\x12\r\n" + C80 + "\r\nD", 1, 1, false,
       {"02|" + C80, "03|D"}},
      {"screen lines sent back to back with no line end", "\x12\r\n" + A80 + C80 + A80 + "\x0c\r\n", 1,
       1, false, {"02|" + A80, "03|" + C80, "04|" + A80}},
      {"CR goes back to column 1 of the same line, blanks leave the text",
       "TITLE\r" + Times(10, ' ') + "Page:    7\n\r\nBODY", 1, 1, false,
       {"01|TITLE     Page:    7", "03|BODY"}},
      {"LF moves down and keeps the column", "AB\nCD", 1, 1, false, {"01|AB", "02|  CD"}},
      {"HT goes to the next eighth column", "A\tB\tC", 1, 1, false, {"01|A       B       C"}},
      {"a form feed ejects the sheet", "\x12\r\nP1\x0c\r\nP2\x0c\r\nP3", 3, 2, false, {"02|P2"}},
      {"the sheet left in the printer with nothing on it is no page", "ONE\x0c\r\n\x12\r\n", 1, 1,
       false, {"01|ONE"}},
      {"control codes put nothing on paper", std::string("\x12\x0f\x12\x07\x1b\x00\x7fX", 8), 1, 1,
       false, {"01|X"}},
      {"66 lines fill a sheet", Times(65, '\n') + "LAST", 1, 1, false, {"66|LAST"}},
      {"the 67th line is the first of the next sheet", Times(66, '\n') + "NEXT", 2, 2, false,
       {"01|NEXT"}},
      {"CP437 characters as their own glyphs", "\x9c\xe1\x81\xf8 \xab", 1, 1, false,
       {"01|\u00a3\u00df\u00fc\u00b0 \u00bd"}},
      {"condensed print holds 136 columns and wraps after the 136th",
       "\x0f\r\n" + D136 + "\r\n" + E136 + "EE", 1, 1, true, {"02|" + D136, "03|" + E136, "04|EE"}},
      {"Form 8453 page 2 lines end in CR CR LF", "\x0f\r\n" + D136 + "\r\r\n" + E136 + "\r\r\n", 1, 1,
       true, {"02|" + D136, "03|" + E136}},
      {"an empty job is one blank sheet", "", 1, 1, false, {}},
      {"the opening codes and the first form feed put out no page",
       "\x12\r\n\x0c\r\nP1\x0c\r\nP2\x0c\r\n", 2, 1, false, {"02|P1"}},
      {"blank lines before the first form feed put out no page either",
       Times(70, '\n') + "\x0c\r\nP1", 1, 1, false, {"02|P1"}},
      {"a blank sheet after the first printed one is a page", "\x12\r\n\x0c\r\nP1\x0c\x0c\r\nP3", 3,
       3, false, {"02|P3"}},
      {"a job of nothing but a form feed is one blank sheet", "\x12\r\n\x0c\r\n", 1, 1, false, {}},
  };
  for (const PaperCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path pdf = Convert(c.job);
    EXPECT_EQ(Pages(pdf), c.pages);
    EXPECT_EQ(Picture(pdf, c.page, c.condensedColumns ? kCondensedPt : kPicaPt), c.picture);
  }
}

TEST_F(Vntpdf, CondensedLinesTakeTheSameWidthAsPicaLines) {
  // A pica line, a condensed one, and pica again after DC2.
  const fs::path pdf = Convert(Times(80, 'P') + "\r\n\x0f" + Times(136, 'C') + "\r\n\x12" + Times(80, 'Q'));
  const std::vector<Word> words = Words(pdf, 1);
  ASSERT_EQ(words.size(), 3u);
  for (const Word& w : words) {
    SCOPED_TRACE(w.text.substr(0, 1));
    EXPECT_NEAR(w.xMin, kLeftPt, 0.1);
    EXPECT_NEAR(w.xMax, kLeftPt + 576, 0.5);
  }
  EXPECT_EQ(words[1].text, Times(136, 'C'));
  EXPECT_EQ(words[2].text, Times(80, 'Q'));
}

// A page rendered in grey at 144 dots an inch: 2 dots a point.
struct Raster {
  int width = 0, height = 0;
  std::string dots;
  int At(double xPt, double yPt) const {
    const int x = static_cast<int>(xPt * 2), y = static_cast<int>(yPt * 2);
    return static_cast<unsigned char>(dots[static_cast<std::size_t>(y) * width + x]);
  }
  bool InkAt(double xPt, double yPt) const { return At(xPt, yPt) < 160; }
};

Raster Render(const fs::path& pdf, const fs::path& folder) {
  Raster r;
  RunCommand("pdftoppm -gray -r 144 -f 1 -l 1 -singlefile '" + pdf.string() + "' '" + (folder / "page").string() + "'");
  std::string bytes = ReadFile(folder / "page.pgm");
  std::istringstream in(bytes);
  std::string magic;
  int maxValue = 0;
  in >> magic >> r.width >> r.height >> maxValue;
  in.get();
  r.dots = bytes.substr(static_cast<std::size_t>(in.tellg()));
  EXPECT_EQ(magic, "P5");
  EXPECT_EQ(r.dots.size(), static_cast<std::size_t>(r.width) * r.height);
  return r;
}

TEST_F(Vntpdf, BoxCharactersAreDrawnAsLinesNotAsText) {
  // Line 1: a single frame top; line 2: its sides with a word between;
  // line 3: the bottom.  Line 5: a double rule.
  const std::string job = "\xda" + Times(20, '\xc4') + "\xbf\r\n\xb3 Box" + Times(16, ' ') +
                          "\xb3\r\n\xc0" + Times(20, '\xc4') + "\xd9\r\n\r\n" + Times(30, '\xcd');
  const fs::path pdf = Convert(job);
  // Only the word is text: no box character and no question mark.
  const Ran text = RunCommand("pdftotext '" + pdf.string() + "' -");
  EXPECT_EQ(text.out.find("?"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find("\u2500"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Box"), std::string::npos) << text.out;

  const Raster r = Render(pdf, folder.path());
  auto middleOfLine = [](int line) { return (line - 1) * kLinePt + kLinePt / 2; };
  auto middleOfColumn = [](int col) { return kLeftPt + (col - 0.5) * kPicaPt; };
  // The top rule runs unbroken from the first to the last column, through
  // the cell edges.
  for (double x = middleOfColumn(1); x <= middleOfColumn(22); x += 0.5) {
    ASSERT_TRUE(r.InkAt(x, middleOfLine(1))) << "top rule at x " << x;
    ASSERT_TRUE(r.InkAt(x, middleOfLine(3))) << "bottom rule at x " << x;
  }
  // The sides run from the top rule down to the bottom rule.
  for (double y = middleOfLine(1); y <= middleOfLine(3); y += 0.5) {
    ASSERT_TRUE(r.InkAt(middleOfColumn(1), y)) << "left side at y " << y;
    ASSERT_TRUE(r.InkAt(middleOfColumn(22), y)) << "right side at y " << y;
  }
  // Nothing outside the frame's corners.
  EXPECT_FALSE(r.InkAt(middleOfColumn(1) - 2, middleOfLine(1) - 2));
  EXPECT_FALSE(r.InkAt(middleOfColumn(23), middleOfLine(2)));
  // A double rule is two lines with paper between them.
  const double x = middleOfColumn(15), y = middleOfLine(5);
  EXPECT_FALSE(r.InkAt(x, y));
  EXPECT_TRUE(r.InkAt(x, y - 0.18 * kPicaPt) || r.InkAt(x, y - 0.18 * kPicaPt - 0.5));
  EXPECT_TRUE(r.InkAt(x, y + 0.18 * kPicaPt) || r.InkAt(x, y + 0.18 * kPicaPt + 0.5));
}

// The first screens of the shipped screen library printed as the print
// engine prints them, three to a sheet, then Form 8453 from its template.
TEST_F(Vntpdf, ScreensAndForm8453FromTheShippedData) {
  const fs::path run = VANTREL_TEST_RUN_DIR;
  const std::string screens = ReadFile(run / "SCREENS.DAT");
  const std::string form = ReadFile(run / "8453.dat");
  ASSERT_GE(screens.size(), 4u * 1760);
  ASSERT_GE(form.size(), 127u * 136);
  std::string job = "\x12\r\n";
  for (int s = 1; s <= 4; ++s) {
    job += screens.substr((s - 1) * 1760u, 21 * 80);
    if (s % 3 == 0 || s == 4) job += "\x0c\r\n";
  }
  job += "\x0f\r\n";
  for (int rec = 1; rec <= 63; ++rec) job += form.substr((rec - 1) * 136u, 136) + "\r\n";
  job += "\x0c\r\n";
  for (int rec = 64; rec <= 127; ++rec) job += form.substr((rec - 1) * 136u, 136) + "\r\r\n";
  job += "\x0c\r\n\x12\r\n";
  const fs::path pdf = Convert(job);
  ASSERT_EQ(Pages(pdf), 4);

  // Each page shows the first word of what was sent for it, on its line
  // (box characters are drawn, they are no text).
  auto firstWord = [](const std::string& cp437) {
    std::string word;
    for (unsigned char c : cp437) {
      const bool separates = c == ' ' || (c >= 179 && c <= 218);
      if (separates && !word.empty()) break;
      if (!separates) word += static_cast<char>(c);
    }
    return Cp437ToUtf8(word);
  };
  // Every printed line that holds a word stands on its own line of its
  // sheet: screen lines from line 2 (below the opening line end), template
  // records of page 1 from line 3 (below the two line ends), those of page 2
  // from line 2.
  struct Expect {
    int page;
    int line;
    std::string word;
  };
  std::vector<Expect> expects;
  for (int s = 1; s <= 4; ++s) {
    for (int l = 1; l <= 21; ++l) {
      const std::string w = firstWord(screens.substr((s - 1) * 1760u + (l - 1) * 80u, 80));
      if (!w.empty()) expects.push_back({s <= 3 ? 1 : 2, 1 + ((s - 1) % 3) * 21 + l, w});
    }
  }
  for (int rec = 1; rec <= 127; ++rec) {
    const std::string w = firstWord(form.substr((rec - 1) * 136u, 136));
    if (!w.empty()) expects.push_back({rec <= 63 ? 3 : 4, rec <= 63 ? rec + 2 : rec - 62, w});
  }
  ASSERT_GT(expects.size(), 100u);
  std::map<int, std::vector<Word>> words;
  for (int page = 1; page <= 4; ++page) words[page] = Words(pdf, page);
  for (const Expect& e : expects) {
    bool found = false;
    for (const Word& w : words[e.page]) {
      const int line = static_cast<int>(std::floor((w.yMin + w.yMax) / 2 / kLinePt)) + 1;
      if (w.text == e.word && line == e.line) found = true;
    }
    EXPECT_TRUE(found) << "page " << e.page << " line " << e.line << ": " << e.word;
  }
}

struct FailureCase {
  const char* name;
  std::string args;  // after the program; {F} is the test folder
  int status;
  std::string message;
};

TEST_F(Vntpdf, FailuresAreReportedAndLeaveNoPdf) {
  folder.Write("job.prn", "A\r\n");
  folder.Write("empty.prn", "");
  fs::create_directory(folder.path() / "adir");
  const std::vector<FailureCase> cases = {
      {"no arguments", "", 2, "usage: vntpdf JOBFILE OUT.pdf"},
      {"one argument", "{F}/job.prn", 2, "usage: vntpdf JOBFILE OUT.pdf"},
      {"a job that does not exist", "{F}/none.prn {F}/out.pdf", 1,
       "vntpdf: {F}/none.prn: No such file or directory"},
      {"a job that is a folder", "{F}/adir {F}/out.pdf", 1, "vntpdf: {F}/adir: Is a directory"},
      {"an output folder that does not exist", "{F}/job.prn {F}/no/out.pdf", 1,
       "vntpdf: {F}/no/out.pdf: No such file or directory"},
      {"output onto a folder", "{F}/job.prn {F}/adir", 1, "vntpdf: {F}/adir: Is a directory"},
      {"a job number that is no number", "{F}/job.prn {F}/out.pdf --job x", 2, "usage: vntpdf"},
      {"job number 0", "{F}/job.prn {F}/out.pdf --job 0", 2, "usage: vntpdf"},
      {"--job without its number", "{F}/job.prn {F}/out.pdf --job", 2, "usage: vntpdf"},
      {"--job and --last together", "{F}/job.prn {F}/out.pdf --job 1 --last", 2, "usage: vntpdf"},
      {"--list with an output", "{F}/job.prn {F}/out.pdf --list", 2, "usage: vntpdf"},
      {"an unknown option", "{F}/job.prn {F}/out.pdf --all", 2, "usage: vntpdf"},
      {"a job the file does not hold", "{F}/job.prn {F}/out.pdf --job 2", 1,
       "vntpdf: {F}/job.prn holds 1 job; there is no job 2"},
      {"--last of an empty file", "{F}/empty.prn {F}/out.pdf --last", 1, "vntpdf: {F}/empty.prn holds no job"},
  };
  auto fill = [&](std::string s) {
    for (std::size_t at; (at = s.find("{F}")) != std::string::npos;) s.replace(at, 3, folder.path().string());
    return s;
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Ran r = RunCommand(VntpdfPath() + " " + fill(c.args));
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.out.find(fill(c.message)), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(folder.path() / "out.pdf"));
  }
}

// A return printed by the print engine: the job's bytes as LPT1 gets them.
std::string PrintedReturn(const TempFolder& folder, const std::string& name,
                          const std::vector<std::pair<int, std::string>>& values) {
  const FieldParamFile& table = testing::RealFieldTable();
  ReturnImage image(table);
  for (const auto& [n, text] : values) {
    std::string padded = text;
    padded.resize(static_cast<std::size_t>(table.Read(n).length), ' ');
    image.Write(n, padded);
  }
  const fs::path xmit = folder.path() / (name + "XT");
  std::string reason;
  EXPECT_TRUE(BuildXmitFile(0, image, table, xmit, {}, &reason)) << reason;
  ScreenLibrary screens;
  screens.Open(testing::RealDataDir() / "SCREENS.DAT", 1);
  FakePrinter printer;
  print::SilentProgress progress;
  const print::PrintSources sources{table, screens, image, xmit, testing::RealDataDir() / "8453.dat"};
  EXPECT_TRUE(print::RunPrintJob(sources, printer, progress).ok());
  return printer.printed;
}

// The sheets the print engine ends with a form feed: every form feed of the
// job but the one that opens it.
int EngineSheets(const std::string& job) { return static_cast<int>(std::count(job.begin(), job.end(), '\x0c')) - 1; }

TEST_F(Vntpdf, OneJobOfAPrinterFileThatHoldsThree) {
  // Two returns, the first printed again after the second, appended to one
  // file as a file printer keeps them.
  const std::string john = PrintedReturn(folder, "12345678.9", {{8, "JOHN"}, {9, "PUBLIC"}, {11, "123456789"},
                                                               {27, "1"}, {104, "30000"}, {4875, "100 SH XYZ"},
                                                               {2992, "ACME"}, {3009, "250"}});
  const std::string mary = PrintedReturn(folder, "98765432.1", {{8, "MARY"}, {9, "SMITH"}, {11, "987654321"},
                                                               {27, "1"}});
  ASSERT_GT(EngineSheets(john), EngineSheets(mary));
  folder.Write("PRINTER.PRN", john + mary + john);
  const std::string file = (folder.path() / "PRINTER.PRN").string();

  const testing::Ran list = testing::RunTool(folder.path(), "vntpdf", Quote(file) + " --list");
  ASSERT_EQ(list.status, 0) << list.err;
  std::istringstream lines(list.out);
  std::vector<std::string> listed;
  for (std::string line; std::getline(lines, line);) listed.push_back(line);
  ASSERT_EQ(listed.size(), 3u) << list.out;
  const std::regex entry(R"((\d+): (\d+) pages: (.*))");
  std::vector<std::string> firstLines;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    SCOPED_TRACE(listed[i]);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(listed[i], m, entry));
    EXPECT_EQ(std::stoi(m[1]), static_cast<int>(i + 1));
    EXPECT_EQ(std::stoi(m[2]), EngineSheets(i == 1 ? mary : john));
    firstLines.push_back(m[3]);
  }
  // The first line is the form's title line on every return.
  EXPECT_FALSE(firstLines[0].empty());
  EXPECT_EQ(firstLines[0], firstLines[1]);
  EXPECT_EQ(firstLines[0], firstLines[2]);

  struct Pick {
    const char* option;
    const std::string* job;
    const char* name;  // on its first page: no blank sheet comes before it
  };
  const Pick picks[] = {{"--job 1", &john, "JOHN"}, {"--job 2", &mary, "MARY"}, {"--last", &john, "JOHN"}};
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.option);
    const fs::path pdf = folder.path() / "one.pdf";
    const testing::Ran r =
        testing::RunTool(folder.path(), "vntpdf", Quote(file) + " " + Quote(pdf.string()) + " " + p.option);
    ASSERT_EQ(r.status, 0) << r.err;
    const int pages = EngineSheets(*p.job);
    EXPECT_EQ(r.out, pdf.string() + ": " + std::to_string(pages) + " pages\n");
    EXPECT_EQ(Pages(pdf), pages);
    const Ran first = RunCommand("pdftotext -f 1 -l 1 '" + pdf.string() + "' -");
    EXPECT_NE(first.out.find(p.name), std::string::npos) << first.out;
  }
  const testing::Ran none =
      testing::RunTool(folder.path(), "vntpdf", Quote(file) + " " + Quote((folder.path() / "x.pdf").string()) + " --job 4");
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "vntpdf: " + file + " holds 3 jobs; there is no job 4\n");
  EXPECT_FALSE(fs::exists(folder.path() / "x.pdf"));
}

}  // namespace
}  // namespace vantrel
