// The tools on inputs that are no files of theirs: a FIFO with nobody
// writing, /dev/zero, a file larger than its format can hold, a return of the
// wrong size, a folder whose lock a VNT10 holds.  Each is refused at once
// with its reason; none waits or reads without end (every run is cut off
// after 30 s, so a tool that would hang shows as status 124).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/return_fields.h"
#include "forms/page_table.h"
#include "platform/folder_lock.h"
#include "tests/support/fixtures.h"
#include "tests/support/run_tool.h"
#include "tools/vntpdf/pdf_job.h"
#include "xmitfile/build_xmit_file.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

void CopyData(const fs::path& dir, std::initializer_list<const char*> names) {
  fs::create_directories(dir);
  for (const char* f : names)
    fs::copy_file(testing::RealDataDir() / f, dir / f, fs::copy_options::overwrite_existing);
}

void Fifo(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path; }

// A file of `size` bytes that takes no room on the disk.
void Sparse(const fs::path& path, std::uintmax_t size) {
  std::ofstream(path, std::ios::binary).close();
  fs::resize_file(path, size);
}

TEST(UnusableInputs, AreRefusedAtOnceWithTheirReason) {
  TempFolder dir;
  const fs::path f = dir.path();
  CopyData(f, {"FORM.DAT", "SCREENS.DAT", "8453.dat"});
  ReturnImage blank(testing::RealFieldTable());
  blank.Write(11, "123456789");  // the builder takes a return with its primary SSN
  std::string reason;
  ASSERT_TRUE(blank.SaveFile(f / "12345678.9RT", &reason)) << reason;
  ASSERT_TRUE(BuildXmitFile(0, blank, testing::RealFieldTable(), f / "12345678.9XT", {}, &reason)) << reason;

  Fifo(f / "fifo.XT");
  Fifo(f / "fifo.prn");
  Sparse(f / "huge.XT", TransmissionFileBound() + 1);
  fs::copy_file(f / "huge.XT", f / "55555555.5XT");
  fs::copy_file(f / "12345678.9RT", f / "55555555.5RT");
  Sparse(f / "huge.prn", kJobFileBound + 1);
  // Returns of the wrong size, each with a transmission file to print.
  for (const auto& [name, size] : {std::pair<const char*, std::uintmax_t>{"11111111.1", 1000},
                                   {"22222222.2", 66976},
                                   {"33333333.3", 10u << 20}}) {
    Sparse(f / (std::string(name) + "RT"), size);
    fs::copy_file(f / "12345678.9XT", f / (std::string(name) + "XT"));
  }
  Fifo(f / "44444444.4RT");
  // Settings and data files that are FIFOs, each in a folder of its own.
  CopyData(f / "ini", {});
  Fifo(f / "ini" / "VANTREL.INI");
  fs::copy_file(f / "12345678.9XT", f / "ini" / "12345678.9XT");
  fs::copy_file(f / "12345678.9RT", f / "ini" / "12345678.9RT");
  CopyData(f / "formdat", {});
  Fifo(f / "formdat" / "FORM.DAT");
  CopyData(f / "screens", {"FORM.DAT"});
  Fifo(f / "screens" / "SCREENS.DAT");
  CopyData(f / "template", {"FORM.DAT", "SCREENS.DAT"});
  Fifo(f / "template" / "8453.dat");
  // A folder a VNT10 works in.
  CopyData(f / "busy", {"FORM.DAT"});
  fs::copy_file(f / "12345678.9RT", f / "busy" / "12345678.9RT");
  const FolderLock vnt10(f / "busy");
  ASSERT_FALSE(vnt10.HeldByAnother());

  const std::string fatal = "An unexpected Near   F A T A L   Error has occured. Error #";
  struct Case {
    std::string tool, args;
    int status;
    std::string err;
  } cases[] = {
      {"vntxmit", "show fifo.XT", 2, "vntxmit: cannot read fifo.XT: not a regular file\n"},
      {"vntxmit", "show /dev/zero", 2, "vntxmit: cannot read /dev/zero: not a regular file\n"},
      {"vntxmit", "show huge.XT", 2,
       "vntxmit: cannot read huge.XT: too large (more than " + std::to_string(TransmissionFileBound()) +
           " bytes)\n"},
      {"vntpdf", "fifo.prn out.pdf", 1, "vntpdf: fifo.prn: not a regular file\n"},
      {"vntpdf", "/dev/zero out.pdf", 1, "vntpdf: /dev/zero: not a regular file\n"},
      {"vntpdf", "huge.prn out.pdf", 1,
       "vntpdf: huge.prn: too large (more than " + std::to_string(kJobFileBound) + " bytes)\n"},
      {"vntprint", "fifo.XT -o out.prn", 2, "vntprint: cannot use the transmission file fifo.XT: not a regular file\n"},
      {"vntprint", "55555555.5XT -o out.prn", 1,
       "vntprint: " + fatal + "75\nvntprint: 55555555.5XT cannot be read: too large (more than " +
           std::to_string(TransmissionFileBound()) + " bytes)\n"},
      // A return the menu would not print is refused with the menu's message.
      {"vntprint", "11111111.1XT -o out.prn", 2,
       "vntprint: " + fatal + "75\nvntprint: Cannot open the return file 11111111.1RT: damaged: 1000 bytes, not 66975.\n"},
      {"vntprint", "22222222.2XT -o out.prn", 2,
       "vntprint: " + fatal + "75\nvntprint: Cannot open the return file 22222222.2RT: damaged: 66976 bytes, not 66975.\n"},
      {"vntprint", "33333333.3XT -o out.prn", 2,
       "vntprint: " + fatal + "75\nvntprint: Cannot open the return file 33333333.3RT: damaged: 10485760 bytes, not 66975.\n"},
      {"vntprint", "ini/12345678.9XT --data .", 1,
       "vntprint: VANTREL.INI: cannot be read: not a regular file.\n"},
      {"vntprint", "12345678.9XT -o out.prn --data screens", 2,
       "vntprint: SCREENS.DAT: the screen library cannot be opened: it is not a file. (in the folder screens)\n"},
      {"vntprint", "12345678.9XT -o out.prn --data template", 1,
       "vntprint: " + fatal + "75\nvntprint: 8453.dat cannot be read: not a regular file\n"},
      {"vntcheck", "11111111.1RT 0", 2, "vntcheck: cannot open the return file 11111111.1RT: damaged: 1000 bytes, not 66975\n"},
      {"vntcheck", "33333333.3RT 0", 2,
       "vntcheck: cannot open the return file 33333333.3RT: damaged: 10485760 bytes, not 66975\n"},
      {"vntcheck", "44444444.4RT 0", 2, "vntcheck: cannot use the return file 44444444.4RT: not a regular file\n"},
      {"vntcheck", "12345678.9RT 0 --data formdat", 2,
       "vntcheck: FORM.DAT: cannot be opened: not a regular file. (in the folder formdat)\n"},
      {"vntxmit", "build 11111111.1RT 0", 2, "vntxmit: cannot use the return file 11111111.1RT: damaged: 1000 bytes, not 66975\n"},
      // The tools that write into a folder keep out of one a VNT10 holds.
      {"vntcheck", "busy/12345678.9RT 0", 2,
       "vntcheck: cannot write into the folder busy: another VNT10 is using this folder\n"},
      {"vntxmit", "build busy/12345678.9RT 0", 2,
       "vntxmit: cannot write into the folder busy: another VNT10 is using this folder\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool + " " + c.args);
    const testing::Ran r = testing::RunIn(
        f, "timeout -k 5 30 " + testing::Quote(std::string(VANTREL_TEST_TOOLS_DIR) + "/" + c.tool) + " " + c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.err, c.err);
  }
  EXPECT_FALSE(fs::exists(f / "out.pdf"));
}

}  // namespace
}  // namespace vantrel
