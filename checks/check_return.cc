// A check run over an open return file.  See check_return.h.
#include "checks/check_return.h"

#include "checks/check_1040.h"
#include "core/return_fields.h"

namespace vantrel {

CheckResult CheckReturn(const FieldParamFile& table, ReturnChannel& channel, int formType,
                        CheckRun::CountListener onCount) {
  // A run reads over a thousand fields: they come from memory, and each
  // write reaches the file as well.
  ReturnImage image(table);
  image.LoadFrom(channel);
  ChannelFields file(table, channel);
  image.SetWriteThrough(&file);

  CheckRun run(image, std::move(onCount));
  RunCheck(run, formType);
  return {run.ErrorList(), run.WriteFailed()};
}

}  // namespace vantrel
