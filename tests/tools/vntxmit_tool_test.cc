// vntxmit as a process: a built file beside the return, the listing of a
// built file with its screen labels, broken files reported with the byte
// offset of their fault, and the arguments and files it refuses.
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
#include "xmitfile/build_xmit_file.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

using testing::Quote;
using testing::Ran;

// A file that cannot be read becomes an empty string, so comparing it with expected bytes that are
// not empty fails the test instead of stopping it.
std::string ReadFile(const fs::path& p) { return ReadWholeFile(p).value_or(std::string()); }

// The tool runs in the test's folder, so the arguments can name files without a path and messages
// hold the short names.
Ran Vntxmit(const TempFolder& dir, const std::string& args) { return testing::RunTool(dir.path(), "vntxmit", args); }

const FieldParamFile& Table() { return testing::RealFieldTable(); }

// A Form 1040 return whose SSN stands on Form 1040EZ as well (field 350),
// so that it can be built as either.
const std::vector<std::pair<int, std::string>> kReturn = {
    {8, "JOHN"}, {9, "PUBLIC"}, {11, "123456789"}, {27, "2"}, {104, "30000"},
    {350, "123456789"}, {4641, "JOHN PUBLIC"}, {4654, "N"}, {2992 + 34, "ACME"}};

// A return file in `dir` (with the data set beside it) holding kReturn.
ReturnImage WriteReturn(const fs::path& dir) {
  // With the data set beside the return, runs without --data can find it. The listing test later
  // removes SCREENS.DAT from here, which is why these are copies.
  for (const char* f : {"FORM.DAT", "SCREENS.DAT"})
    fs::copy_file(testing::RealDataDir() / f, dir / f, fs::copy_options::overwrite_existing);
  ReturnImage image(Table());
  // Each value is filled with blanks to the length its field has in the table: field 8 holds 16
  // characters, so "JOHN" gets twelve blanks. A longer text would be cut by the same `resize`.
  for (const auto& [n, text] : kReturn) {
    std::string padded = text;
    padded.resize(static_cast<std::size_t>(Table().Read(n).length), ' ');
    image.Write(n, padded);
  }
  std::string reason;
  // This is an `EXPECT` because gtest's `ASSERT` macros return without a value and cannot stand in
  // a function that returns the image.
  EXPECT_TRUE(image.SaveFile(dir / "12345678.9RT", &reason)) << reason;
  return image;
}

TEST(VntxmitTool, BuildsTheMenusFileBesideTheReturnOrWhereItIsTold) {
  TempFolder dir;
  const ReturnImage image = WriteReturn(dir.path());
  // The expected bytes come from calling the builder directly on the same image, so the test
  // compares the tool with the library and not with a stored file.
  const std::string expected = BuildXmitRecords(0, image, Table()).bytes;
  // Kept from before the run, to show that building leaves the return itself unchanged.
  const std::string returnBytes = ReadFile(dir.path() / "12345678.9RT");

  Ran r = Vntxmit(dir, "build 12345678.9RT 0");
  EXPECT_EQ(r.status, 0) << r.err;
  // Without -o the name is the return's with RT turned into XT, in the same folder.
  EXPECT_EQ(r.out, "12345678.9XT\n");
  EXPECT_EQ(ReadFile(dir.path() / "12345678.9XT"), expected);
  EXPECT_EQ(ReadFile(dir.path() / "12345678.9RT"), returnBytes);

  // The folder must be there first: an output in a folder that does not exist is refused, as the
  // last test checks.
  fs::create_directory(dir.path() / "out");
  r = Vntxmit(dir, "build 12345678.9RT 2 -o out/EZ.XT --data .");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFile(dir.path() / "out" / "EZ.XT"), BuildXmitRecords(2, image, Table()).bytes);
}

TEST(VntxmitTool, ShowListsEveryRecordWithItsHeadAndLabelledItems) {
  TempFolder dir;
  WriteReturn(dir.path());
  ASSERT_EQ(Vntxmit(dir, "build 12345678.9RT 0").status, 0);
  Ran r = Vntxmit(dir, "show 12345678.9XT");
  EXPECT_EQ(r.status, 0) << r.err;
  // The offsets add up from the lengths: 118 + 53 = 171, + 59 = 230, + 46 = 276, + 227 = 503, the
  // size in the heading. Only the second W-2's control number is filled (field 3026), yet it is
  // listed as copy 01. The count of five records includes the summary itself.
  const std::string expected =
      "12345678.9XT: 503 bytes\n"
      "record 1 at byte 0, length 0118\n"
      "  RET  form 1040  form type 0  page 1  SSN 123456789\n"
      "  [040]   \"123456789\"              Your social security no.\n"
      "  [050]   \"PUBL\"\n"
      "  [060]   \"JOHN<PUBLIC\"\n"
      "  [130]   \"2\"                      Filing status: enter the number of the one that applies (1 to 5)\n"
      "record 2 at byte 118, length 0053\n"
      "  RET  form 1040  form type 0  page 2  SSN 123456789\n"
      "  [770]   \"30000\"                  32  Amount from line 31 (adjusted gross income)\n"
      "record 3 at byte 171, length 0059\n"
      "  SCH  form C  copy 01  page 1  SSN 123456789\n"
      "  [010]   \"JOHN PUBLIC\"            Name of proprietor\n"
      "  [157]   \"X\"\n"
      "record 4 at byte 230, length 0046\n"
      "  FRM  form W-2  copy 01  page 1  SSN 123456789\n"
      "  [010]   \"ACME\"                   1 Control number\n"
      "record 5 at byte 276, length 0227\n"
      "  summary  SSN 123456789\n"
      "  records 0005  W-2 01  W-2G 00  W-2P 00  schedules 01  forms 001\n"
      "  has W-2 1  page-two box 0  has W-2P 0  has W-2G 0  has Form 8283 0\n"
      "  direct deposit  routing \"         \"  account \"                 \"  source \" \"  type \" \"  "
      "ownership \" \"\n";
  EXPECT_EQ(r.out, expected);
  // Without the data set there are no labels, and nothing else changes.
  fs::remove(dir.path() / "SCREENS.DAT");
  r = Vntxmit(dir, "show 12345678.9XT");
  EXPECT_EQ(r.status, 0) << r.err;
  // The line end straight after the closing quote shows that the blanks lining up the labels are
  // gone as well.
  EXPECT_NE(r.out.find("  [040]   \"123456789\"\n"), std::string::npos) << r.out;
}

TEST(VntxmitTool, ShowReportsABrokenFileWithTheByteOffsetOfItsFault) {
  TempFolder dir;
  WriteReturn(dir.path());
  ASSERT_EQ(Vntxmit(dir, "build 12345678.9RT 0").status, 0);
  const std::string good = ReadFile(dir.path() / "12345678.9XT");
  struct Case {
    const char* what;
    std::string bytes;
    std::string err;       // part of standard error
    std::size_t records;   // records listed before the fault
  };
  // Each case spoils the good file at a known record border. Record 2 starts at byte 118 with its
  // four length digits, and 118 + 999 runs past 503; its last byte is 118 + 53 - 1 = 170, where
  // the # stands. Cutting at 276 removes just the summary, so the four records before it are still
  // listed.
  const Case cases[] = {
      {"a length running past the end", good.substr(0, 118) + "0999" + good.substr(122),
       "malformed at byte 118: record length 0999 runs past the end", 1},
      {"a record without its #", good.substr(0, 170) + "]" + good.substr(171),
       "malformed at byte 170: record does not end with \"#\"", 1},
      {"no summary record", good.substr(0, 276),
       "malformed at byte 276: the file ends without its summary record", 4},
  };
  for (const Case& c : cases) {
    dir.Write("BROKEN.XT", c.bytes);
    Ran r = Vntxmit(dir, "show BROKEN.XT");
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.what << ": " << r.err;
    std::size_t listed = 0;
    // The leading line end limits the search to lines that start with "record ", and stepping `at`
    // by one moves the next search past the match just found.
    for (std::size_t at = 0; (at = r.out.find("\nrecord ", at)) != std::string::npos; ++at) ++listed;
    EXPECT_EQ(listed, c.records) << c.what << ":\n" << r.out;
  }
}

TEST(VntxmitTool, RefusesWhatItCannotUseWithAMessage) {
  TempFolder dir;
  WriteReturn(dir.path());
  // The contents are a good return, so only the name can cause the refusal: it already ends in XT,
  // and the default output would be the same file.
  dir.Write("ABCDEFGHIJXT", ReadFile(dir.path() / "12345678.9RT"));
  dir.Write("SHORT.9RT", ReadFile(dir.path() / "12345678.9RT").substr(0, 5000));
  struct Case {
    const char* args;
    std::string err;  // part of standard error
  };
  // All of these end with status 2, unlike the malformed files of the test above, which are read,
  // listed up to the fault and end with status 1.
  const Case cases[] = {
      {"build 12345678.9RT 3", "form type must be 0"},
      {"build MISSING.9RT 0", "cannot use the return file MISSING.9RT"},
      {"build 12345678.9RT 0 --data nowhere", "FORM.DAT"},
      {"build ABCDEFGHIJXT 0", "would replace the return file"},
      {"build SHORT.9RT 0", "cannot use the return file SHORT.9RT: damaged: 5000 bytes, not 66975"},
      {"build 12345678.9RT 0 -o nowhere/X.XT", "cannot write the transmission file"},
      {"show MISSING.XT", "cannot read MISSING.XT"},
      {"build 12345678.9RT", "usage"},
      {"list 12345678.9XT", "usage"},
  };
  for (const Case& c : cases) {
    Ran r = Vntxmit(dir, c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << ": " << r.err;
  }
  // A refusal must leave the folder as it was: the return whose name clashed keeps its bytes, and
  // the damaged one gets no transmission file.
  EXPECT_EQ(ReadFile(dir.path() / "ABCDEFGHIJXT"), ReadFile(dir.path() / "12345678.9RT"));
  EXPECT_FALSE(fs::exists(dir.path() / "SHORT.9XT"));
}

}  // namespace
}  // namespace vantrel
