// A check run over an open return file.  See check_return.h.
#include "checks/check_return.h"

#include "checks/check_1040.h"
#include "core/return_fields.h"

namespace vantrel {

CheckResult CheckReturn(const FieldParamFile& table, ReturnChannel& channel, int formType,
                        CheckRun::CountListener onCount, CheckOptions options) {
  // A run reads over a thousand fields: they come from memory, and each
  // write reaches the file as well.
  ReturnImage image(table);
  image.LoadFrom(channel);
  ChannelFields file(table, channel);
  if (options.writeBack) image.SetWriteThrough(&file);

  CheckRun run(image, std::move(onCount));
  RunCheck(run, formType);
  CheckResult result{run.ErrorList(), run.ErrorFields(), {}, run.WriteFailed()};
  if (options.advice) result.advice = ArithmeticAdvice(image, formType);
  return result;
}

}  // namespace vantrel
