// Test fixtures.  See fixtures.h.
#include "tests/support/fixtures.h"

#include "core/return_fields.h"
#include "core/return_file.h"
#include "forms/screen_image.h"

namespace vantrel::testing {

// The position comes from the number of records already added, so headers belong before fields:
// the first lands at 1, the second at 7. next_ is left alone, and laid-out fields start at 87
// however many headers precede them.
FormDatBuilder& FormDatBuilder::Header(int length) {
  FieldParam p;
  p.screenName = "HEADER";
  p.length = length;
  p.position = 1 + 6 * (Count());
  records_.push_back(EncodeFieldParam(p));
  return *this;
}

FormDatBuilder& FormDatBuilder::Field(const std::string& screenName, const std::string& tag,
                                      int row, int col, const std::string& type, int length,
                                      int minLength, int position) {
  FieldParam p;
  p.screenName = screenName;
  p.xmitTag = tag;
  p.row = row;
  p.col = col;
  p.typeCode = type;
  p.length = length;
  p.minLength = minLength;
  // An explicit position also moves the running layout: a first field of length 9 takes 87 and the
  // next 96, but after one placed at 200 with length 5 the next takes 205.
  p.position = position > 0 ? position : next_;
  next_ = p.position + length;
  records_.push_back(EncodeFieldParam(p));
  return *this;
}

FormDatBuilder& FormDatBuilder::Raw(const std::string& record43) {
  std::string r = record43;
  // Pads a short record with blanks or cuts a long one, because Bytes() joins records with nothing
  // between them.
  r.resize(formdat::kRecordSize, ' ');
  records_.push_back(r);
  return *this;
}

std::string FormDatBuilder::Bytes() const {
  std::string out;
  for (const auto& r : records_) out += r;
  return out;
}

std::string ScreensDat(int count) {
  std::string out;
  for (int r = 1; r <= count; ++r) {
    std::string rec(screensdat::kRecordSize, ' ');
    std::string label = "SCREEN " + std::to_string(r);
    rec.replace(0, label.size(), label);
    out += rec;
  }
  return out;
}

TestProgram::TestProgram() : program(std::make_unique<Program>(fake.Get(), folder.path())) {
  program->freeSpace = [](const std::filesystem::path&) { return std::int64_t{10'000'000}; };
}

void TestProgram::UseFiles(FileSystem& files) {
  // Set before fake.Get() so that the new Program is built on these files. References taken
  // earlier from p() end with the old Program.
  fake.files = &files;
  program = std::make_unique<Program>(fake.Get(), folder.path());
  // The fixed free space belongs to the Program object, so the replacement needs it set again.
  program->freeSpace = [](const std::filesystem::path&) { return std::int64_t{10'000'000}; };
}

std::string TestProgram::Row(int row, int from, int to) const {
  return fake.screen.RowText(row, from, to);
}

void TestProgram::PressWhenShown(int row, const std::string& text, const std::string& key, bool& shown) {
  // The hook keeps a reference to `shown`, which must outlive it, and replaces any hook set
  // before. Testing `shown` first is what limits the key to one press.
  fake.display.onPresent = [this, row, text, key, &shown] {
    if (!shown && Row(row, 1, static_cast<int>(text.size())) == text) {
      shown = true;
      keys().Ahead(key);
    }
  };
}

void NewReturnTest::SetUp() {
  t.UseRealData();
  // A failure here skips the test body, but TearDown still runs.
  ASSERT_TRUE(CreateReturn(t.p(), "12345678.9RT"));
}

void NewReturnTest::TearDown() { CloseReturn(t.p()); }

std::filesystem::path RealDataDir() { return VANTREL_TEST_RUN_DIR; }

const FieldParamFile& RealFieldTable() {
  // Built on the first call and never deleted, so the reference stays valid until the process
  // ends.
  static const FieldParamFile* table = [] {
    auto* t = new FieldParamFile;
    t->Open(RealDataDir() / "FORM.DAT");
    return t;
  }();
  return *table;
}

void TestProgram::UseRealData() {
  for (const char* f : {"FORM.DAT", "SCREENS.DAT"})
    std::filesystem::copy_file(RealDataDir() / f, folder.path() / f,
                               std::filesystem::copy_options::overwrite_existing);
  // Both files must be in the folder before these calls open them.
  OpenScreens(*program);
  OpenFieldParams(*program);
}

void CopyDataSet(const std::filesystem::path& dir) {
  for (const char* f : kDataSetFiles)
    std::filesystem::copy_file(RealDataDir() / f, dir / f, std::filesystem::copy_options::overwrite_existing);
}

::testing::AssertionResult WriteReturnFile(const FieldParamFile& table, const std::filesystem::path& file,
                                           const FieldValues& fields) {
  ReturnImage image(table);
  for (const auto& [n, text] : fields) image.Write(n, text);
  std::string reason;
  if (!image.SaveFile(file, &reason)) return ::testing::AssertionFailure() << file.string() << ": " << reason;
  return ::testing::AssertionSuccess();
}

std::filesystem::path WriteReturnIn(const std::filesystem::path& dir, const FieldValues& fields) {
  const std::filesystem::path file = dir / "12345678.9RT";
  // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value; the
  // path is returned even when the write failed.
  EXPECT_TRUE(WriteReturnFile(RealFieldTable(), file, fields));
  return file;
}

}  // namespace vantrel::testing
