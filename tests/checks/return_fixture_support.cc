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

}  // namespace vantrel::testing
