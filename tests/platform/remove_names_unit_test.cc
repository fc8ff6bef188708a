// Removing what a run left behind in a folder: only the names picked go,
// and they stay gone after a power cut, because the folder is synced once
// something went.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fakes_files.h"
#include "platform/file_system.h"
#include "tests/support/temp_folder.h"

namespace vantrel {
namespace {

bool EndsInCl(const std::string& name) { return name.size() > 2 && name.ends_with("CL"); }

TEST(RemoveNamesIn, ThePickedNamesGoForGoodAndTheOthersStay) {
  testing::TempFolder dir;
  for (const char* name : {"11111111.1CL", "22222222.2CL", "12345678.9RT", "CL"}) dir.Write(name, "x");
  PowerCutFiles files;
  RemoveNamesIn(files, dir.path(), EndsInCl);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"12345678.9RT", "CL"}));
  // A power cut now keeps only what was synced: the removals were.
  files.Cut();
  files.PowerOn();
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"12345678.9RT", "CL"}));
}

TEST(RemoveNamesIn, NothingPickedChangesNothing) {
  testing::TempFolder dir;
  dir.Write("12345678.9RT", "x");
  PowerCutFiles files;
  RemoveNamesIn(files, dir.path(), EndsInCl);
  EXPECT_EQ(files.Changes(), 0) << ::testing::PrintToString(files.Log());
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"12345678.9RT"});
}

}  // namespace
}  // namespace vantrel
