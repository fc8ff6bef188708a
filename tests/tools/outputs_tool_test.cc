// The outputs of vntxmit, vntprint and vntpdf as processes: what stands at
// the output's name and is not a regular file is never replaced or removed
// (vntxmit refuses it, a failed PDF leaves it), a PDF never takes the place
// of its own job, and every output is its owner's alone whatever the umask.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "platform/read_file.h"
#include "tests/support/fixtures.h"
#include "tests/support/run_tool.h"
#include "xmitfile/build_xmit_file.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::Ran;
using testing::TempFolder;

// Runs the built tools in a temporary folder and checks what stands at the output's name
// afterwards. Most tests first call WriteBuiltReturn for a return and its transmission file, then
// place a FIFO, link or device where the output would go. TypeOf is taken before and after each
// run, so a node replaced by a regular file or removed shows as a difference. The field table is
// shared and opened once for the whole program.
const FieldParamFile& Table() { return testing::RealFieldTable(); }

// A return and its transmission file with the data set beside them.
void WriteBuiltReturn(const fs::path& dir) {
  testing::CopyDataSet(dir);
  ReturnImage image(Table());
  for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{
           {8, "JOHN"}, {9, "PUBLIC"}, {11, "123456789"}, {27, "1"}, {104, "30000"}})
    image.Write(n, text);
  std::string reason;
  // A failed ASSERT leaves only this helper; the calling test goes on without the files.
  ASSERT_TRUE(image.SaveFile(dir / "12345678.9RT", &reason)) << reason;
  ASSERT_TRUE(BuildXmitFile(0, image, Table(), dir / "12345678.9XT", {}, &reason)) << reason;
}

// A character device node in `dir` standing for /dev/null (1, 3) or
// /dev/full (1, 7); false where nodes cannot be made (not root).
bool MakeDevice(const fs::path& path, unsigned minor) {
  // The call fails for an ordinary user, so callers take false as a reason to leave the device
  // case out, not as a failure.
  return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0;
}

mode_t TypeOf(const fs::path& path) {
  struct stat st {};
  // lstat looks at the link itself, where stat would report its target. A missing name gives 0,
  // which differs from every real file type.
  return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

TEST(ToolOutputs, VntxmitRefusesAnOutputThatIsNotARegularFileAndChangesNothing) {
  TempFolder dir;
  WriteBuiltReturn(dir.path());
  dir.Write("other.txt", "someone's file");
  ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
  // The target is relative to the link's own folder, so it names other.txt beside it; a write
  // through the link would change that file.
  fs::create_symlink("other.txt", dir.path() / "link");
  const bool device = MakeDevice(dir.path() / "null", 3);
  struct Case {
    const char* name;
    const char* kind;
  };
  std::vector<Case> cases = {{"fifo", "a FIFO"}, {"link", "a symbolic link"}};
  if (device) cases.push_back({"null", "a character device"});
  for (const Case& c : cases) {
    const mode_t before = TypeOf(dir.path() / c.name);
    const Ran r = testing::RunTool(dir.path(), "vntxmit", std::string("build 12345678.9RT 0 -o ") + c.name);
    EXPECT_EQ(r.status, 2) << c.name;
    // The whole message is compared, so any further output on standard error fails the test too.
    EXPECT_EQ(r.err, std::string("vntxmit: will not write the transmission file over ") + c.name +
                         ": it is " + c.kind + ", not a regular file\n");
    EXPECT_EQ(TypeOf(dir.path() / c.name), before) << c.name;
  }
  EXPECT_EQ(dir.Read("other.txt"), "someone's file");
  // Skipping comes last, after the FIFO and link cases have been checked for every user.
  if (!device) GTEST_SKIP() << "the device case needs root";
}

TEST(ToolOutputs, AFailedPdfLeavesTheDeviceOrLinkItWasWrittenTo) {
  TempFolder dir;
  WriteBuiltReturn(dir.path());
  // The print job must exist before the disk errors are tried, as vntpdf reads it as its input.
  ASSERT_EQ(testing::RunTool(dir.path(), "vntprint", "12345678.9XT -o job.prn").status, 0);
  // Writes to /dev/full fail with "No space left on device", which gives a full disk without a
  // small file system. The link needs no root, so this case runs for every user.
  fs::create_symlink("/dev/full", dir.path() / "full-link");
  const bool device = MakeDevice(dir.path() / "full", 7);
  std::vector<std::string> outputs = {"full-link"};
  if (device) outputs.push_back("full");
  for (const std::string& out : outputs) {
    const mode_t before = TypeOf(dir.path() / out);
    for (const std::string& command : {"vntpdf job.prn " + out, "vntprint 12345678.9XT --pdf " + out}) {
      // Splits at the first space, since RunTool quotes the tool's name apart from its arguments:
      // "vntpdf job.prn full" becomes the tool vntpdf and the arguments "job.prn full".
      const std::string tool = command.substr(0, command.find(' '));
      const Ran r = testing::RunTool(dir.path(), tool, command.substr(command.find(' ') + 1));
      EXPECT_NE(r.status, 0) << command;
      EXPECT_NE(r.err.find(out + ": No space left on device"), std::string::npos) << command << ": " << r.err;
      EXPECT_EQ(TypeOf(dir.path() / out), before) << command;
    }
  }
  // The system's own device must also survive, not only the link that leads to it.
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  if (!device) GTEST_SKIP() << "the device case needs root";
}

TEST(ToolOutputs, VntpdfRefusesToWriteItsPdfOverItsOwnJob) {
  TempFolder dir;
  dir.Write("job.prn", "A\r\n\f");
  fs::create_symlink("job.prn", dir.path() / "soft.pdf");
  fs::create_hard_link(dir.path() / "job.prn", dir.path() / "hard.pdf");
  // Four ways to name one file: the same text, another spelling, a symbolic link and a hard link.
  // Comparing the path text would catch only the first, and resolving links would still miss the
  // hard one.
  for (const char* out : {"job.prn", "./job.prn", "soft.pdf", "hard.pdf"}) {
    const Ran r = testing::RunTool(dir.path(), "vntpdf", std::string("job.prn ") + out);
    EXPECT_EQ(r.status, 1) << out;
    EXPECT_EQ(r.err, std::string("vntpdf: the output ") + out + " would replace the input job.prn\n");
  }
  EXPECT_EQ(dir.Read("job.prn"), "A\r\n\f");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "soft.pdf"));
}

TEST(ToolOutputs, EveryOutputIsItsOwnersAloneEvenUnderUmask000) {
  TempFolder dir;
  WriteBuiltReturn(dir.path());
  const std::string tools = VANTREL_TEST_TOOLS_DIR;
  // The shell's umask passes to both tools. With 000 nothing is masked, so owner-only rights can
  // come only from the tools themselves. The order matters, as vntpdf reads the job.prn that
  // vntprint writes.
  const Ran r = testing::RunIn(dir.path(), "umask 000 && " + testing::Quote(tools + "/vntprint") +
                                               " 12345678.9XT -o job.prn --pdf job.pdf >/dev/null && " +
                                               testing::Quote(tools + "/vntpdf") + " job.prn out.pdf >/dev/null");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* name : {"job.prn", "job.pdf", "out.pdf"}) {
    struct stat st {};
    ASSERT_EQ(::stat((dir.path() / name).c_str(), &st), 0) << name;
    // The mask drops the file type bits and leaves the permissions: 0100600 becomes 0600.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
  }
}

}  // namespace
}  // namespace vantrel
