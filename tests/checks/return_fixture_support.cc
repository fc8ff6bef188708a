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
  FieldValues values = CleanForm1040();
  // The lines add up as the form says: wages are the total income and the
  // adjusted gross income; the standard deduction and three exemptions
  // leave the taxable income; the tax withheld pays the tax.
  const FieldValues addedUp = {
      {66, "30000"}, {102, "30000"}, {104, "30000"}, {113, "5200"}, {114, "24800"},
      {115, "6000"}, {116, "18800"}, {119, "4000"}, {121, "4000"}, {144, "4200"},
  };
  values.insert(values.end(), addedUp.begin(), addedUp.end());
  return values;
}
FieldValues CleanReturn1040A() {
  return {
      {164, "JOHN & MARY"}, {165, "PUBLIC"}, {167, "123456789"}, {168, "987654321"},
      {169, "12 MAIN STREET"}, {170, "ALBANY"}, {171, "NY"}, {172, "12208"},
      {174, "X"}, {177, "X"}, {178, "2"}, {182, "X"}, {183, "X"}, {184, "02"}, {219, "02"},
      {220, "30000"}, {225, "30000"}, {229, "30000"}, {230, "30000"},
      {238, "5200"}, {239, "24800"}, {240, "4000"}, {241, "20800"},
      {244, "4000"}, {246, "4000"}, {248, "4000"}, {250, "4200"}, {253, "4200"},
      {254, "200"}, {255, "200"},
      {2993, "ACME WIDGET CO"}, {2997, "ALBANY NY 12208"}, {3009, "4200"},
  };
}

FieldValues CleanReturn1040EZ() {
  return {
      {347, "JOHN"}, {348, "PUBLIC"}, {350, "123456789"}, {351, "12 MAIN STREET"},
      {352, "ALBANY"}, {353, "NY"}, {354, "12208"}, {356, "X"},
      {358, "25000"}, {359, "100"}, {361, "25100"}, {363, "5100"}, {364, "20000"},
      {365, "4200"}, {366, "1200"}, {367, "3000"},
      {2993, "ACME WIDGET CO"}, {2997, "ALBANY NY 12208"}, {3009, "4200"},
  };
}

}  // namespace vantrel::testing
