// A customer file left by a modem call that never finished (it holds a card
// number) is removed when VNT10 starts; other files stay.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/fixtures.h"
#include "tests/support/keyscript.h"
#include "vnt10/main_menu.h"

namespace vantrel {
namespace {

TEST(StartUp, RemovesACustomerFileLeftBehind) {
  testing::TestProgram t;
  testing::FormDatBuilder b;
  for (int k = 0; k < 7; ++k) b.Header();
  b.Field("F1040S1", "[010]", 3, 5, " N-", 9);
  t.folder.Write("FORM.DAT", b.Bytes());
  t.folder.Write("SCREENS.DAT", testing::ScreensDat(132));
  t.folder.Write("12345678.9CL", "JOHN\r\n...\r\n4111-1111\r\n");
  t.folder.Write("12345678.9RT", std::string(66975, ' '));
  t.folder.Write("12345678.9XT", "x");
  t.keys().Type("t").Type("c").Then([&] {
    EXPECT_FALSE(std::filesystem::exists(t.folder.path() / "12345678.9CL"));
  });
  t.keys().Type("6");
  Startup(t.p());
  EXPECT_TRUE(std::filesystem::exists(t.folder.path() / "12345678.9RT"));
  EXPECT_TRUE(std::filesystem::exists(t.folder.path() / "12345678.9XT"));
  EXPECT_EQ(t.p().st.ReturnCount, 1);
}

}  // namespace
}  // namespace vantrel
