// The table of the forms' line arithmetic against the compiled screens:
// every line it names is the line the screen numbers that field with, on
// the form the row says, and holds an amount or a count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/field_params.h"
#include "core/field_place.h"
#include "core/screen_library.h"
#include "forms/line_arithmetic.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

class LineArithmeticData : public ::testing::Test {
 protected:
  void SetUp() override {
    table_.Open(testing::RealDataDir() / "FORM.DAT");
    screens_.Open(testing::RealDataDir() / "SCREENS.DAT", 132);
  }
  FieldParamFile table_;
  ScreenLibrary screens_;
};

TEST_F(LineArithmeticData, EveryLineIsTheLineItsScreenShows) {
  int lines = 0;
  for (const LineArithmetic& row : LineArithmeticTable()) {
    const std::string what = std::string(row.form) + " line " + std::string(row.total.line);
    const FieldPlace total = PlaceOfField(table_, screens_, row.total.field);
    EXPECT_EQ(total.form, row.form) << what;
    // The main form of each run: Form 1040A's cell (its Schedule 1 too) for
    // type 1, Form 1040EZ's for type 2, any other for Form 1040.
    const int expectedCell = row.formType == 1 ? 2 : row.formType == 2 ? 3 : total.cell;
    EXPECT_EQ(total.cell, expectedCell) << what;
    EXPECT_NE(total.cell, row.formType == 0 ? 2 : 0) << what;
    EXPECT_NE(total.cell, row.formType == 0 ? 3 : 0) << what;
    std::vector<FormLine> named{row.total};
    for (const FormLine& l : row.lines)
      if (l.field != 0) named.push_back(l);
    for (const FormLine& l : named) {
      const FieldPlace place = PlaceOfField(table_, screens_, l.field);
      EXPECT_EQ(place.line, l.line) << what << ": field " << l.field;
      EXPECT_EQ(place.form, row.form) << what << ": field " << l.field;
      EXPECT_EQ(place.copy, 1) << what << ": field " << l.field;
      const std::string type = table_.Read(l.field).typeCode;
      EXPECT_TRUE(type.rfind(" N", 0) == 0 || type.rfind("NUM", 0) == 0)
          << what << ": field " << l.field << " has type \"" << type << "\"";
      ++lines;
    }
  }
  EXPECT_GT(lines, 300);
}

TEST_F(LineArithmeticData, APartIsNamedOnTheScreenOfItsLines) {
  for (const LineArithmetic& row : LineArithmeticTable()) {
    if (row.part.empty()) continue;
    const FieldPlace place = PlaceOfField(table_, screens_, row.total.field);
    const std::string picture = screens_.Read(place.record);
    EXPECT_NE(picture.find(std::string(row.part) + " "), std::string::npos)
        << row.form << " line " << row.total.line << " is not on the screen of " << row.part;
  }
}

}  // namespace
}  // namespace vantrel
