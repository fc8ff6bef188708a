// The print jobs of returns whose every form of more than one page has every
// page filled, byte for byte against their golden files: a screen printed
// out of its order or a page break dropped or added changes them.  A job
// prints the golden transmission file of the builder's test, so each golden
// file answers for one subsystem.
#include <gtest/gtest.h>

#include <string>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "core/screen_library.h"
#include "platform/fakes_printer.h"
#include "print/form_8453.h"
#include "print/print_job.h"
#include "tests/support/fixtures.h"
#include "tests/support/golden.h"

namespace vantrel::print {
namespace {

using vantrel::testing::GoldenBytes;
using vantrel::testing::GoldenKind;
using vantrel::testing::MatchesGolden;
using vantrel::testing::RealDataDir;
using vantrel::testing::ReadGoldenFields;
using vantrel::testing::TempFolder;

// The golden returns: their files in tests/golden.
const char* const kGoldenReturns[] = {"multipage-1040", "multipage-1040a", "multipage-1040ez"};

TEST(GoldenPrintJob, EveryPageOfEveryFormOfSeveralPages) {
  FieldParamFile table;
  table.Open(RealDataDir() / "FORM.DAT");
  ScreenLibrary screens;
  screens.Open(RealDataDir() / "SCREENS.DAT", 132);
  for (const std::string name : kGoldenReturns) {
    SCOPED_TRACE(name);
    // Form 8453 takes its values from the return itself.
    ReturnImage image(table);
    for (const auto& [field, value] : ReadGoldenFields(name + ".fields")) {
      std::string padded = value;
      padded.resize(static_cast<std::size_t>(table.Read(field).length), ' ');
      ASSERT_TRUE(image.Write(field, padded)) << field;
    }
    TempFolder folder;
    const std::string xmit = GoldenBytes(name + ".xt.txt");
    ASSERT_FALSE(xmit.empty());
    folder.Write("12345678.9XT", xmit);

    FakePrinter printer;
    SilentProgress progress;
    const PrintSources sources{table, screens, image, folder.path() / "12345678.9XT",
                               RealDataDir() / std::string(kTemplateName)};
    const PrintOutcome outcome = RunPrintJob(sources, printer, progress);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.skippedRecords, 0);
    EXPECT_TRUE(MatchesGolden(name + ".prn.txt", printer.printed, GoldenKind::kPrinterJob));
  }
}

}  // namespace
}  // namespace vantrel::print
