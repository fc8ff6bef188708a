// Test fixtures: a temporary working folder with small FORM.DAT and
// SCREENS.DAT files built record by record, a Program running on the fake
// platform in that folder, and return files written from field values.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "forms/field_param.h"
#include "core/field_params.h"
#include "core/program.h"
#include "platform/fakes.h"
#include "tests/support/return_cases.h"
#include "tests/support/temp_folder.h"

namespace vantrel::testing {

// Builds FORM.DAT records; positions are given or laid out in order.
class FormDatBuilder {
 public:
  FormDatBuilder& Header(int length = 6);
  // `position` 0 lays the field out after the previous one.
  FormDatBuilder& Field(const std::string& screenName, const std::string& tag, int row, int col,
                        const std::string& type, int length, int minLength = 0,
                        int position = 0);
  // A record whose Length text is given verbatim (for number-reading cases).
  FormDatBuilder& Raw(const std::string& record43);
  std::string Bytes() const;
  int Count() const { return static_cast<int>(records_.size()); }

 private:
  std::vector<std::string> records_;
  int next_ = 87;
};

// A SCREENS.DAT of `count` records; record r's first line reads "SCREEN r".
std::string ScreensDat(int count);

// The program on the fake platform, working in a temporary folder.
struct TestProgram {
  TestProgram();
  FakePlatform fake;
  TempFolder folder;
  std::unique_ptr<Program> program;

  Program& p() { return *program; }
  ScriptedKeyboard& keys() { return fake.keyboard; }
  Screen& screen() { return fake.screen; }
  // Text of a row (columns from..to) as shown.
  std::string Row(int row, int from = 1, int to = 80) const;
  // The user seeing `text` come on row `row` (from column 1) and pressing
  // `key` at once: a key pressed as a message shows, not typed ahead of it.
  // `shown` turns true then; the key is pressed the first time only.
  void PressWhenShown(int row, const std::string& text, const std::string& key, bool& shown);
  // Copies the compiled data set (build/run) into the folder and opens it.
  void UseRealData();
  // Starts the program afresh on `files` in place of the real disk (before
  // anything is opened).
  void UseFiles(FileSystem& files);
};

// A test of the program on the build's data set with a new return,
// 12345678.9RT, open; the return is closed again after the test.
class NewReturnTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  TestProgram t;
};

// The build's run folder, which holds the compiled data set.
std::filesystem::path RealDataDir();

// The build's FORM.DAT, opened once for the test program.
const FieldParamFile& RealFieldTable();

// The build's data files, which a working folder holds.
inline constexpr const char* kDataSetFiles[] = {"FORM.DAT", "SCREENS.DAT", "8453.dat", "vntguide.doc"};

// Copies the build's data files (kDataSetFiles) into a working folder.
void CopyDataSet(const std::filesystem::path& dir);

// Writes the return file `file`: a blank return of `table` holding `fields`.
// A failure says why it could not be saved.
::testing::AssertionResult WriteReturnFile(const FieldParamFile& table, const std::filesystem::path& file,
                                           const FieldValues& fields);

// The return file 12345678.9RT in `dir`, written holding `fields` on the
// build's FORM.DAT; a failure to write it fails the test.
std::filesystem::path WriteReturnIn(const std::filesystem::path& dir, const FieldValues& fields);

}  // namespace vantrel::testing
