// A return file of any bytes under the three check runs and the builder of
// all three form types: no crash, no runaway, and every transmission file
// built splits back into whole records ending with the summary record.
#include <cstdint>

#include "checks/check_1040.h"
#include "checks/check_run.h"
#include "core/return_fields.h"
#include "forms/return_layout.h"
#include "forms/xmit_record.h"
#include "fuzz/support.h"
#include "xmitfile/build_xmit_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel;
  if (size > returnfile::kFileSize) return 0;
  const FieldParamFile& table = fuzz::RealFieldParams();
  // Short inputs stand for the start of a return; the rest stays blank, so
  // the fuzzer reaches the fields at the front quickly.
  const std::string path = fuzz::ScratchFile(fuzz::AsText(data, size), "12345678.9RT").string();
  for (int formType = 0; formType <= 2; ++formType) {
    ReturnImage image(table);
    if (!image.LoadFile(path, nullptr)) __builtin_trap();
    CheckRun run(image);
    RunCheck(run, formType);
    const XmitBuild build = BuildXmitRecords(formType, image, table);
    const XmitFile split = SplitXmitFile(build.bytes);
    if (!split.ok || split.records.empty() || !split.records.back().IsSummary()) __builtin_trap();
  }
  return 0;
}
