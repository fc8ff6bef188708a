// The pdf: printer: each job one whole PDF in its folder, named after the job
// and the time it began, private, never replacing a file, and nothing left
// behind by a job that failed.  The PDFs are read back with pdfinfo.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "platform/fakes_files.h"
#include "platform/paper_layout.h"
#include "platform/pdf_printer.h"
#include "platform/printer.h"
#include "tests/support/full_disk.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

struct TempDir {
  TempDir() {
    char tmpl[] = "/tmp/vnt-pdfprinter-XXXXXX";
    path = ::mkdtemp(tmpl);
  }
  ~TempDir() { fs::remove_all(path); }
  fs::path path;
};

void WriteText(const fs::path& p, std::string_view text) { std::ofstream(p, std::ios::binary) << text; }

// 2 January 1990, 10:15:00.
std::tm JobTime() {
  std::tm t{};
  t.tm_year = 90;
  t.tm_mon = 0;
  t.tm_mday = 2;
  t.tm_hour = 10;
  t.tm_min = 15;
  return t;
}

PrinterError PrintNamed(Printer& printer, std::string_view name, std::string_view bytes) {
  printer.NameJob(name);
  if (PrinterError e = printer.Open(); e != PrinterError::kNone) return e;
  if (PrinterError e = printer.Write(bytes); e != PrinterError::kNone) {
    printer.Close();
    return e;
  }
  return printer.Close();
}

// The names in a folder, hidden ones included.
std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

int PdfPages(const fs::path& pdf) {
  FILE* p = ::popen(("pdfinfo '" + pdf.string() + "' 2>&1").c_str(), "r");
  if (!p) return -1;
  std::string out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  ::pclose(p);
  std::smatch m;
  static const std::regex pages(R"(Pages:\s+(\d+))");
  return std::regex_search(out, m, pages) ? std::stoi(m[1]) : -1;
}

// A job as the print engine opens it: the opening codes and a form feed
// before the first screen, two sheets, the second one blank.
const std::string kJob = "\x12\r\n\x0c\r\nFORM 1040 PAGE 1\r\n\x0c\r\n\x0c\r\n\x12\r\n";

TEST(PdfPrinter, AJobIsOnePrivatePdfNamedAfterItAndItsTime) {
  TempDir dir;
  PdfFolderPrinter printer(dir.path / "printouts", JobTime);
  ASSERT_EQ(PrintNamed(printer, "12345678.9", kJob), PrinterError::kNone) << printer.LastReason();

  const fs::path pdf = dir.path / "printouts" / "12345678.9-19900102-101500.pdf";
  EXPECT_EQ(printer.LastPdf(), pdf);
  // Nothing else in the folder: the temporary file became the PDF.
  EXPECT_EQ(Names(dir.path / "printouts"), std::set<std::string>{pdf.filename().string()});
  struct stat st {};
  ASSERT_EQ(::stat(pdf.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((dir.path / "printouts").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // The pages of the job's layout: no page for the opening form feed, the
  // blank second sheet kept.
  EXPECT_EQ(PdfPages(pdf), 2);
  EXPECT_EQ(LayOutJob(kJob).size(), 2u);
}

TEST(PdfPrinter, JobsNeverReplaceAFileNorFollowALinkInTheirWay) {
  TempDir dir;
  const fs::path out = dir.path / "out";
  fs::create_directory(out);
  // Someone's link where the second job's PDF would go, pointing at a file
  // that must stay as it is.
  WriteText(dir.path / "precious", "keep");
  fs::create_symlink(dir.path / "precious", out / "guide-19900102-101500-2.pdf");
  PdfFolderPrinter printer(out, JobTime);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(PrintNamed(printer, "guide", kJob), PrinterError::kNone);

  EXPECT_EQ(Names(out), (std::set<std::string>{"guide-19900102-101500.pdf", "guide-19900102-101500-2.pdf",
                                               "guide-19900102-101500-3.pdf", "guide-19900102-101500-4.pdf"}));
  EXPECT_TRUE(fs::is_symlink(out / "guide-19900102-101500-2.pdf"));
  std::ifstream precious(dir.path / "precious");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(precious), {}), "keep");
  for (const char* made : {"guide-19900102-101500.pdf", "guide-19900102-101500-3.pdf", "guide-19900102-101500-4.pdf"})
    EXPECT_EQ(PdfPages(out / made), 2) << made;
}

TEST(PdfPrinter, NamesKeepToPlainFileNameCharacters) {
  struct Case {
    const char* job;
    const char* name;
  };
  const Case cases[] = {
      {"12345678.9", "12345678.9"},
      {"errors-12345678.9", "errors-12345678.9"},
      {"", "job"},
      {"../../etc/passwd", "_._.._etc_passwd"},
      {".hidden", "_hidden"},
      {"a b\tc/d\\e", "a_b_c_d_e"},
  };
  for (const Case& c : cases) EXPECT_EQ(PdfNameOf(c.job), c.name) << c.job;
  EXPECT_EQ(PdfNameOf(std::string(200, 'x')).size(), 64u);
}

TEST(PdfPrinter, AJobThatSentNothingMakesNoFile) {
  TempDir dir;
  PdfFolderPrinter printer(dir.path, JobTime);
  ASSERT_EQ(PrintNamed(printer, "12345678.9", ""), PrinterError::kNone);
  EXPECT_TRUE(printer.LastPdf().empty());
  EXPECT_TRUE(Names(dir.path).empty());
}

TEST(PdfPrinter, TheSettingNamesTheFolderFromTheWorkingFolder) {
  TempDir dir;
  WriteText(dir.path / "VANTREL.INI", "[printer]\nlpt1 = pdf:printouts\n");
  const PrinterTarget target = ParsePrinterTarget("PDF:printouts", dir.path);
  EXPECT_EQ(target.kind, PrinterTarget::Kind::kPdf);
  EXPECT_EQ(target.path, dir.path / "printouts");
  EXPECT_EQ(ParsePrinterTarget("pdf:/srv/out", dir.path).path, fs::path("/srv/out"));

  ConfiguredPrinter lpt1(dir.path);
  ASSERT_EQ(PrintNamed(lpt1, "errors-12345678.9", kJob), PrinterError::kNone) << lpt1.LastReason();
  const std::set<std::string> names = Names(dir.path / "printouts");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(std::regex_match(*names.begin(), std::regex(R"(errors-12345678\.9-\d{8}-\d{6}\.pdf)")))
      << *names.begin();
  // The name serves one job: the next one is unnamed.
  ASSERT_EQ(lpt1.Open(), PrinterError::kNone);
  ASSERT_EQ(lpt1.Write("X"), PrinterError::kNone);
  ASSERT_EQ(lpt1.Close(), PrinterError::kNone);
  EXPECT_EQ(Names(dir.path / "printouts").size(), 2u);
  bool unnamed = false;
  for (const std::string& n : Names(dir.path / "printouts")) unnamed = unnamed || n.rfind("job-", 0) == 0;
  EXPECT_TRUE(unnamed);
}

TEST(PdfPrinter, AFolderThatCannotBeMadeIsAPrinterThatIsNotThere) {
  TempDir dir;
  WriteText(dir.path / "afile", "x");
  for (const fs::path& folder : {dir.path / "no" / "such" / "folder", dir.path / "afile"}) {
    SCOPED_TRACE(folder.string());
    PdfFolderPrinter printer(folder, JobTime);
    EXPECT_EQ(printer.Open(), PrinterError::kUnavailable);
    EXPECT_NE(printer.LastReason().find(folder.string()), std::string::npos) << printer.LastReason();
  }
  EXPECT_FALSE(fs::exists(dir.path / "no"));
}

TEST(PdfPrinter, AFullDiskIsADiskMediaErrorAndLeavesNoFile) {
  testing::FullDisk disk;
  if (!disk.IsReady()) GTEST_SKIP() << "a small file system needs root";
  fs::create_directory(disk.path() / "out");
  disk.Fill();
  PdfFolderPrinter printer(disk.path() / "out", JobTime);
  EXPECT_EQ(PrintNamed(printer, "12345678.9", kJob), PrinterError::kDiskMedia);
  EXPECT_NE(printer.LastReason().find("No space left on device"), std::string::npos) << printer.LastReason();
  EXPECT_TRUE(Names(disk.path() / "out").empty());
  // With room again the next job is filed whole.
  disk.Unfill();
  EXPECT_EQ(PrintNamed(printer, "12345678.9", kJob), PrinterError::kNone) << printer.LastReason();
  EXPECT_EQ(PdfPages(disk.path() / "out" / "12345678.9-19900102-101500.pdf"), 2);
}

// The power going at any moment of a job: the folder then holds the whole
// PDF or nothing of the job, never a part of one nor a temporary file.
TEST(PdfPrinter, APowerCutAtAnyMomentLeavesTheWholePdfOrNothing) {
  TempDir dir;
  const fs::path out = dir.path / "out";
  fs::create_directory(out);
  int changes = 0;
  {
    PowerCutFiles files;
    PdfFolderPrinter printer(out, JobTime, files);
    ASSERT_EQ(PrintNamed(printer, "12345678.9", kJob), PrinterError::kNone);
    changes = files.Changes();
    fs::remove(printer.LastPdf());
  }
  ASSERT_GE(changes, 5);  // create, write, sync, rename, folder sync
  // The last moment is just after the job has ended: its PDF must be there.
  for (int cut = 0; cut <= changes; ++cut) {
    SCOPED_TRACE("power cut after change " + std::to_string(cut));
    PowerCutFiles files;
    files.CutAfter(cut);
    {
      PdfFolderPrinter printer(out, JobTime, files);
      const PrinterError e = PrintNamed(printer, "12345678.9", kJob);
      EXPECT_EQ(e == PrinterError::kNone, cut == changes);
    }
    if (cut == changes) files.Cut();
    files.PowerOn();
    const std::set<std::string> left = Names(out);
    if (cut == changes) {
      EXPECT_EQ(left.size(), 1u);
    }
    EXPECT_LE(left.size(), 1u);
    for (const std::string& name : left) {
      EXPECT_EQ(name, "12345678.9-19900102-101500.pdf");
      EXPECT_EQ(PdfPages(out / name), 2);
      fs::remove(out / name);
    }
  }
}

}  // namespace
}  // namespace vantrel
