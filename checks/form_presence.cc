// Presence of a form in a return.  See form_presence.h.
#include "checks/form_presence.h"

namespace vantrel::checks {

bool FormPresent(const CheckRun& run, const FormRange& form) {
  for (int n = form.first; n <= form.last; ++n)
    if (run.Present(n)) return true;
  return false;
}

}  // namespace vantrel::checks
