// Every file of return data the program makes is its owner's alone (0600),
// whatever the umask: the return file, its error file, its transmission file
// and the customer file of a call.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "checks/error_file.h"
#include "core/program.h"
#include "core/return_file.h"
#include "modem/customer_details.h"
#include "tests/support/fixtures.h"
#include "xmitfile/build_xmit_file.h"

namespace vantrel {
namespace {

TEST(PrivateFiles, EveryFileOfReturnDataIsItsOwnersAloneEvenUnderUmask000) {
  testing::TestProgram t;
  t.UseRealData();
  Program& p = t.p();
  const mode_t old = ::umask(0);
  CustomerFile customer;
  struct Case {
    const char* name;
    std::function<bool()> make;
  };
  const Case cases[] = {
      {"12345678.9RT", [&] { return CreateReturn(p, "12345678.9RT"); }},
      {"12345678.9ER", [&] { return WriteErrorFile(p.PathOf("12345678.9ER"), {"Missing City."}, nullptr); }},
      // The builder takes a return that names its taxpayer (field 11).
      {"12345678.9XT", [&] { return WriteField(p, 11, "123456789") && BuildXmitFile(p, 0, nullptr); }},
      {"12345678.9CL", [&] { return customer.Create(p.PathOf("12345678.9CL"), "JOHN\r\n"); }},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.make()) << c.name;
    struct stat st {};
    EXPECT_EQ(::stat(p.PathOf(c.name).c_str(), &st), 0) << c.name;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << c.name;
  }
  ::umask(old);
  CloseReturn(p);
}

}  // namespace
}  // namespace vantrel
