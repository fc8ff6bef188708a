// The in-memory return of the check tests.  See return_fixture.h.
#include "tests/checks/return_fixture.h"

#include "tests/support/fixtures.h"

namespace vantrel::testing {

const FieldParamFile& RealFieldTable() {
  static const FieldParamFile* table = [] {
    auto* t = new FieldParamFile;
    t->Open(RealDataDir() / "FORM.DAT");
    return t;
  }();
  return *table;
}

CheckFixture& CheckFixture::Set(int field, const std::string& text) {
  // Fields are stored left-aligned and padded with blanks to their length.
  std::string padded = text;
  padded.resize(static_cast<std::size_t>(RealFieldTable().Read(field).length), ' ');
  image_.Write(field, padded);
  return *this;
}

CheckFixture& CheckFixture::Set(const FieldValues& values) {
  for (const auto& [field, text] : values) Set(field, text);
  return *this;
}

std::vector<std::string> CheckFixture::Messages(const std::function<void(CheckRun&)>& rules) {
  CheckRun run(image_);
  rules(run);
  return run.ErrorList();
}

FieldValues CleanReturn1040() {
  return {
      {8, "JOHN & MARY"}, {9, "PUBLIC"}, {11, "123456789"}, {13, "987654321"},
      {14, "12 MAIN STREET"}, {16, "ALBANY"}, {17, "NY"}, {18, "12208"},
      {20, "X"}, {23, "X"}, {27, "2"}, {28, "X"}, {29, "X"}, {30, "2"},
      {31, "JANE<PUBLIC"}, {33, "123456780"}, {34, "DAUGHTER"}, {35, "12"},
      {61, "01"}, {65, "03"},
      {89, "30000"}, {134, "4000"}, {136, "4200"}, {145, "200"}, {146, "200"},
      // W-2 #1: employer, city and the tax withheld.
      {2993, "ACME WIDGET CO"}, {2997, "ALBANY NY 12208"}, {3009, "4200"},
  };
}

}  // namespace vantrel::testing
