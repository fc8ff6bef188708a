// A field the return file does not take: the user is told at once, with the
// system's reason, and what the file held stays as it was.
#include <gtest/gtest.h>

#include <cerrno>

#include "core/field_params.h"
#include "core/return_file.h"
#include "entry/edit_field.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

struct Case {
  const char* id;
  int injected;           // error number of the failing write; 0 for none
  const char* stored;     // field 14 afterwards (stripped)
  const char* row24;      // what row 24 showed while the message waited
};

class FieldWrite : public ::testing::TestWithParam<Case> {};

TEST_P(FieldWrite, ReportsAFailureAndKeepsWhatWasStored) {
  const Case& c = GetParam();
  testing::TestProgram t;
  t.UseRealData();
  ASSERT_TRUE(CreateReturn(t.p(), "12345678.9RT"));
  ASSERT_TRUE(WriteField(t.p(), 14, "OLD STREET"));
  t.p().channel.injectFault = [&](std::string_view step) { return step == "field write" ? c.injected : 0; };

  std::string shown;
  t.keys().Type("\b\b\b\b\b\b\b\b\b\bNEW").Enter();
  if (c.injected) t.keys().Then([&] { shown = t.Row(24); }).Type(" ");
  EditField(t.p(), 14);
  EXPECT_TRUE(t.keys().Done());

  t.p().channel.injectFault = nullptr;
  EXPECT_EQ(StripTrailing(ReadField(t.p(), 14)), c.stored);
  EXPECT_EQ(StripTrailing(shown), c.row24);
  if (c.injected) {
    EXPECT_EQ(t.fake.speaker.beeps, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldWrite,
    ::testing::Values(
        Case{"Stored", 0, "NEW", ""},
        Case{"DiskFull", ENOSPC, "OLD STREET",
             "Cannot write the return file 12345678.9RT: No space left on device."},
        Case{"IoError", EIO, "OLD STREET", "Cannot write the return file 12345678.9RT: Input/output error."}),
    [](const auto& tc) { return std::string(tc.param.id); });

}  // namespace
}  // namespace vantrel
