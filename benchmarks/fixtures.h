// What the benchmarks share: the build's FORM.DAT, returns with every field
// filled, and the print job of such a return.
#pragma once

#include <filesystem>
#include <string>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "core/screen_library.h"
#include "print/print_job.h"

namespace vantrel::bench {

// The build's FORM.DAT, opened once.
const FieldParamFile& Table();

// Every field holds `digit` followed by blanks.
ReturnImage OneDigitReturn(char digit = '1');

// Every field holds `digit` over its whole width.
ReturnImage FullWidthReturn(char digit = '7');

// A scratch folder of its own (named after `name`, this process and a
// count), removed with everything in it.
struct ScratchFolder {
  explicit ScratchFolder(const std::string& name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::filesystem::path path;
};

// A Form 1040 return with every field of every form filled as long as its
// field allows (the heading fields left as they are), built into its
// transmission file in a scratch folder, ready to print.
struct FullReturn {
  FullReturn();
  print::PrintSources Sources() const { return {table, screens, image, xmit, data / "8453.dat"}; }

  const std::filesystem::path data = VANTREL_RUN_DIR;
  ScratchFolder folder{"full-return"};
  FieldParamFile table;
  ScreenLibrary screens;
  ReturnImage image;
  const std::filesystem::path xmit = folder.path / "12345678.9XT";
  std::string reason;
  bool built = false;
};

// The printer job of the full return, Form 8453 included, as the print
// engine sends it to a file printer; empty with `reason` when it failed.
std::string FullReturnPrintJob(std::string* reason);

}  // namespace vantrel::bench
