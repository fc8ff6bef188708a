// A file printer on a full disk reports error 72, and the jobs it already
// holds stay as they were.
#include <gtest/gtest.h>

#include "platform/printer.h"
#include "platform/read_file.h"
#include "tests/support/full_disk.h"

namespace vantrel {
namespace {

TEST(FullDisk, AFilePrinterReportsTheDiskAndKeepsEarlierJobs) {
  testing::FullDisk disk;
  if (!disk.IsReady()) GTEST_SKIP() << "a small file system needs root";
  disk.Put("VANTREL.INI", "[printer]\nlpt1 = jobs.prn\n");
  ConfiguredPrinter lpt1(disk.path());
  ASSERT_EQ(lpt1.Open(), PrinterError::kNone);
  ASSERT_EQ(lpt1.Write("first job\f"), PrinterError::kNone);
  ASSERT_EQ(lpt1.Close(), PrinterError::kNone);

  disk.Fill();
  PrinterError e = lpt1.Open();
  if (e == PrinterError::kNone) e = lpt1.Write(std::string(64 * 1024, 'x'));
  if (e == PrinterError::kNone) e = lpt1.Close();
  else lpt1.Close();
  EXPECT_EQ(e, PrinterError::kDiskMedia) << lpt1.LastReason();
  // What the disk took of the second job may stay; the first job is intact.
  EXPECT_EQ(ReadWholeFile(disk.path() / "jobs.prn").value_or("").substr(0, 10), "first job\f");
}

}  // namespace
}  // namespace vantrel
