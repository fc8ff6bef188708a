// A full disk under the files the program writes whole: a transmission-file
// build (vntxmit, the menu's builder), an error file and vntprint's outputs
// each report the disk and leave the file that was there before exactly as
// it was, and nothing of their own; a print job to the pdf: printer stops
// with the disk's error number and leaves no PDF.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "checks/error_file.h"
#include "core/field_params.h"
#include "core/return_fields.h"
#include "platform/folder_lock.h"
#include "platform/read_file.h"
#include "tests/support/fixtures.h"
#include "tests/support/full_disk.h"
#include "tests/support/run_tool.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

testing::Ran Vntxmit(const fs::path& dir, const std::string& args) {
  return testing::RunTool(dir, "vntxmit", args);
}

TEST(FullDiskTool, ATransmissionFileBuildReportsTheDiskAndKeepsTheOldFile) {
  testing::FullDisk disk(512 * 1024);
  if (!disk.IsReady()) GTEST_SKIP() << "a small file system needs root";
  FieldParamFile table;
  table.Open(testing::RealDataDir() / "FORM.DAT");
  ReturnImage image(table);
  for (const auto& [n, text] : {std::pair<int, const char*>{347, "JOHN"}, {348, "DOE"}, {350, "123456789"},
                                {351, "1 MAIN ST"}, {352, "ALBANY"}, {353, "NY"}, {354, "12208"}})
    image.Write(n, text);
  std::string reason;
  ASSERT_TRUE(image.SaveFile(disk.path() / "12345678.9RT", &reason)) << reason;
  const std::string data = " --data '" + testing::RealDataDir().string() + "'";
  ASSERT_EQ(Vntxmit(disk.path(), "build 12345678.9RT 2" + data).status, 0);
  const std::string old = ReadWholeFile(disk.path() / "12345678.9XT").value_or("");
  ASSERT_FALSE(old.empty());

  // The return changes, the disk fills, the build is asked for again.
  image.Write(352, "TROY");
  ASSERT_TRUE(image.SaveFile(disk.path() / "12345678.9RT", &reason)) << reason;
  disk.Fill();
  const testing::Ran r = Vntxmit(disk.path(), "build 12345678.9RT 2" + data);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
  EXPECT_EQ(ReadWholeFile(disk.path() / "12345678.9XT").value_or(""), old);
  // Nothing of the failed build is left lying about (the folder's lock file
  // is the folder's).
  for (const auto& e : fs::directory_iterator(disk.path())) {
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(name == ".filler" || name == "12345678.9RT" || name == "12345678.9XT" ||
                name == kFolderLockName)
        << name;
  }
}

TEST(FullDiskTool, AnErrorFileReportsTheDiskAndKeepsTheOldFile) {
  testing::FullDisk disk;
  if (!disk.IsReady()) GTEST_SKIP() << "a small file system needs root";
  const fs::path path = disk.path() / "12345678.9ER";
  std::string reason;
  ASSERT_TRUE(WriteErrorFile(path, {"Missing City."}, &reason)) << reason;
  const std::string old = ReadWholeFile(path).value_or("");
  disk.Fill();
  EXPECT_FALSE(WriteErrorFile(path, {"Missing City.", std::string(5000, 'M')}, &reason));
  EXPECT_NE(reason.find("No space left on device"), std::string::npos) << reason;
  EXPECT_EQ(ReadWholeFile(path).value_or(""), old);
}

TEST(FullDiskTool, APrintOutputOnAFullDiskGivesTheReasonAndLeavesNoPartOfIt) {
  testing::FullDisk disk;
  if (!disk.IsReady()) GTEST_SKIP() << "a small file system needs root";
  testing::TempFolder dir;
  testing::CopyDataSet(dir.path());
  FieldParamFile table;
  table.Open(testing::RealDataDir() / "FORM.DAT");
  ReturnImage image(table);
  image.Write(11, "123456789");
  std::string reason;
  ASSERT_TRUE(image.SaveFile(dir.path() / "12345678.9RT", &reason)) << reason;
  ASSERT_EQ(Vntxmit(dir.path(), "build 12345678.9RT 0").status, 0);
  disk.Put("old.prn", "an older job");
  disk.Fill();
  struct Case {
    const char* option;
    const char* name;
  };
  for (const Case& c : {Case{"-o", "job.prn"}, Case{"-o", "old.prn"}, Case{"--pdf", "job.pdf"}}) {
    const std::string out = (disk.path() / c.name).string();
    const testing::Ran r =
        testing::RunTool(dir.path(), "vntprint", std::string("12345678.9XT ") + c.option + " '" + out + "'");
    EXPECT_EQ(r.status, 2) << c.name;
    EXPECT_NE(r.err.find(out + ": No space left on device"), std::string::npos) << r.err;
  }
  // The older job as it was, and nothing else of the failed ones.
  EXPECT_EQ(ReadWholeFile(disk.path() / "old.prn").value_or(""), "an older job");
  for (const auto& e : fs::directory_iterator(disk.path())) {
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(name == ".filler" || name == "old.prn") << name;
  }
}

TEST(FullDiskTool, APdfPrinterOnAFullDiskStopsTheJobWithError72AndLeavesNoPdf) {
  testing::FullDisk disk(1024 * 1024);
  if (!disk.IsReady()) GTEST_SKIP() << "a small file system needs root";
  FieldParamFile table;
  table.Open(testing::RealDataDir() / "FORM.DAT");
  ReturnImage image(table);
  for (const auto& [n, text] : {std::pair<int, const char*>{8, "JOHN"}, {9, "DOE"}, {11, "123456789"},
                                {27, "1"}})
    image.Write(n, text);
  std::string reason;
  ASSERT_TRUE(image.SaveFile(disk.path() / "12345678.9RT", &reason)) << reason;
  const std::string data = " --data '" + testing::RealDataDir().string() + "'";
  ASSERT_EQ(Vntxmit(disk.path(), "build 12345678.9RT 0" + data).status, 0);
  disk.Put("VANTREL.INI", "[printer]\nlpt1 = pdf:printouts\n");
  // With room, the job is one PDF.
  ASSERT_EQ(testing::RunTool(disk.path(), "vntprint", "12345678.9XT" + data).status, 0);
  std::vector<std::string> before;
  for (const auto& e : fs::directory_iterator(disk.path() / "printouts")) before.push_back(e.path().filename().string());
  ASSERT_EQ(before.size(), 1u);

  disk.Fill();
  const testing::Ran r = testing::RunTool(disk.path(), "vntprint", "12345678.9XT" + data);
  EXPECT_EQ(r.status, 1);
  // The print job's message for the error number, and the system's reason.
  EXPECT_NE(r.err.find("A Disk Media Error has occured. Error #72"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
  // The PDF of the first job stays; of the second nothing is left, not even
  // its temporary file.
  std::vector<std::string> after;
  for (const auto& e : fs::directory_iterator(disk.path() / "printouts")) after.push_back(e.path().filename().string());
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace vantrel
