// The check run's error list and count.  See check_run.h.
#include "checks/check_run.h"

namespace vantrel {

void CheckRun::AddError(std::string message, int field) {
  errors_.push_back(std::move(message));
  errorFields_.push_back(field);
  if (onCount_) onCount_(ErrorCount());
}

void CheckRun::Write(int n, std::string_view text) {
  if (!fields_.Write(n, text)) writeFailed_ = true;
}

}  // namespace vantrel
