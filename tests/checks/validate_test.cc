// The menu's check run over the open return on the fake platform: the count
// on row 23, the error file, the street and city written back to the file,
// a failure to write the error file shown, and the build stamp.
#include <cerrno>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "checks/validate.h"
#include "core/program.h"
#include "core/return_file.h"
#include "platform/fakes_files.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

using testing::TestProgram;

class ValidateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.UseRealData();
    ASSERT_TRUE(CreateReturn(t.p(), "12345678.9RT"));
  }
  void TearDown() override { CloseReturn(t.p()); }
  std::string FileField(int n) {
    const FieldParam& f = t.p().fieldParams.Read(n);
    return t.folder.Read("12345678.9RT").substr(f.position - 1, f.length);
  }
  bool ErrorFileExists() { return std::filesystem::exists(t.folder.path() / "12345678.9ER"); }
  PowerCutFiles files;  // a disk for the tests that need one to fail
  TestProgram t;
};

TEST_F(ValidateTest, BlankReturnCountsOnRow23AndWritesTheErrorFile) {
  const std::vector<std::string> errors = CheckOpenReturn(t.p(), 0).errors;
  ASSERT_EQ(errors.size(), 10u);
  EXPECT_EQ(t.Row(23, 1, 35), "Number of Errors Encountered:   10 ");
  std::string expected;
  for (const std::string& m : errors) expected += m + "\r\n";
  EXPECT_EQ(t.folder.Read("12345678.9ER"), expected);
  EXPECT_EQ(expected.substr(0, 30), "Missing First or Last Name. \r\n");
}

TEST_F(ValidateTest, StreetAndCityReachTheFileLeftJustified) {
  WriteField(t.p(), 14, "   1 MAIN ST");
  WriteField(t.p(), 16, "  ALBANY");
  CheckOpenReturn(t.p(), 0);
  EXPECT_EQ(FileField(14), "1 MAIN ST" + std::string(35 - 9, ' '));
  EXPECT_EQ(FileField(16), "ALBANY" + std::string(22 - 6, ' '));
}

TEST_F(ValidateTest, CleanReturnLeavesNoErrorFile) {
  t.folder.Write("12345678.9ER", "Missing City.\r\n");  // kept from an earlier run
  for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{
           {347, "JOHN"}, {350, "123456789"}, {351, "1 MAIN ST"}, {352, "ALBANY"}, {353, "NY"},
           {354, "12208"}, {356, "X"}})
    WriteField(t.p(), n, text);
  EXPECT_TRUE(CheckOpenReturn(t.p(), 2).Passed());
  EXPECT_EQ(t.Row(23, 1, 34), "Number of Errors Encountered:   0 ");
  EXPECT_FALSE(ErrorFileExists());
}

TEST_F(ValidateTest, AnErrorFileThatCannotBeWrittenIsShown) {
  // A disk that takes no new file.
  CloseReturn(t.p());
  files.fault = [](std::string_view call, const std::filesystem::path&) {
    return call == "create" ? ENOSPC : 0;
  };
  t.UseFiles(files);
  t.UseRealData();
  ASSERT_TRUE(OpenReturn(t.p(), "12345678.9RT"));
  t.keys().Then([&] {
    EXPECT_NE(t.Row(24).find("Cannot write the error file 12345678.9ER: No space left on device."),
              std::string::npos) << t.Row(24);
  }).Type(" ");
  EXPECT_EQ(CheckOpenReturn(t.p(), 0).errors.size(), 10u);
  EXPECT_FALSE(ErrorFileExists());
}

TEST_F(ValidateTest, BuildStampIsDateAndTimeInFields4And5) {
  t.fake.clock.now = {1990, 1, 2, 14, 5, 9};
  StampBuildTime(t.p());
  EXPECT_EQ(FileField(4), "010290");
  EXPECT_EQ(FileField(5), "140509");
  t.fake.clock.now = {2000, 12, 31, 0, 0, 0};
  StampBuildTime(t.p());
  EXPECT_EQ(FileField(4), "123100");
  EXPECT_EQ(FileField(5), "000000");
}

}  // namespace
}  // namespace vantrel
