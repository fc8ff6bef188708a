// What the benchmarks share.  See fixtures.h.
#include "benchmarks/fixtures.h"

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/printer.h"
#include "platform/read_file.h"
#include "xmitfile/build_xmit_file.h"

namespace vantrel::bench {

namespace fs = std::filesystem;

// The static's initialiser opens the file on the first call and runs once even if several threads
// arrive together; later calls return the same table.
const FieldParamFile& Table() {
  static const std::unique_ptr<FieldParamFile> table = [] {
    auto t = std::make_unique<FieldParamFile>();
    t->Open(std::string(VANTREL_RUN_DIR) + "/FORM.DAT");
    return t;
  }();
  return *table;
}

ReturnImage OneDigitReturn(char digit) {
  ReturnImage image(Table());
  for (int n = 1; n <= Table().RecordCount(); ++n) {
    std::string text(1, digit);
    // A length of 5 gives the digit and four blanks. A length of 0 or less is clamped to 0, so
    // resize drops the digit too and empty text is written.
    text.resize(static_cast<std::size_t>(std::max(Table().Read(n).length, 0)), ' ');
    image.Write(n, text);
  }
  return image;
}

ReturnImage FullWidthReturn(char digit) {
  ReturnImage image(Table());
  for (int n = 1; n <= Table().RecordCount(); ++n)
    image.Write(n, std::string(static_cast<std::size_t>(std::max(Table().Read(n).length, 0)), digit));
  return image;
}

ScratchFolder::ScratchFolder(const std::string& name) {
  static int made = 0;
  // The process id keeps concurrent runs apart, and the count separates folders of one name within
  // a run.
  path = fs::temp_directory_path() /
         ("vnt-bench-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  fs::create_directories(path);
}

ScratchFolder::~ScratchFolder() {
  // With an error_code, a failed removal is dropped instead of thrown, which in a destructor would
  // end the program.
  std::error_code ec;
  fs::remove_all(path, ec);
}

// Members initialise in declaration order, so table exists before image is built on it, and folder
// before xmit takes its path.
FullReturn::FullReturn() : image(table) {
  table.Open(data / "FORM.DAT");
  screens.Open(data / "SCREENS.DAT", 1);
  for (int n = 1; n <= table.RecordCount(); ++n) {
    const FieldParam& f = table.Read(n);
    // rfind from position 0 can match only at the start, so this is a prefix test.
    if (f.length <= 0 || f.screenName.rfind("HEADER", 0) == 0) continue;
    image.Write(n, std::string(static_cast<std::size_t>(f.length), '7'));
  }
  built = BuildXmitFile(0, image, table, xmit, {}, &reason);
}

std::string FullReturnPrintJob(std::string* reason) {
  FullReturn full;
  if (!full.built) {
    *reason = full.reason;
    return {};
  }
  PrinterTarget target;
  target.kind = PrinterTarget::Kind::kFile;
  target.path = full.folder.path / "PRINTER.PRN";
  std::unique_ptr<Printer> printer = MakePrinter(target);
  print::SilentProgress progress;
  if (!print::RunPrintJob(full.Sources(), *printer, progress).ok()) {
    *reason = "the print job stopped";
    return {};
  }
  // The printer is destroyed first, so the file is read back only after its writer is gone.
  printer.reset();
  return ReadWholeFile(target.path).value_or(std::string());
}

}  // namespace vantrel::bench
