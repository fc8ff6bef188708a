// Steps of VNT10 in a real terminal that several end-to-end tests take
// alike.
#pragma once

#include "tests/e2e/tmux_session.h"

namespace vantrel::testing {

// From the main menu: "1", the primary SSN 123456789, the form grid, and
// Form 1040 opened on its first field.  False when a screen did not come.
inline bool OpenNewForm1040(const TmuxSession& s) {
  s.Type("1");
  if (!s.WaitForRow(14, "New Primary SSN:")) return false;
  s.Type("123456789");
  s.Keys("Enter");
  if (!s.WaitFor("Current Editing: 12345678.9RT")) return false;
  s.Keys("Enter");
  return s.WaitFor("Screen 1 of 8") && s.WaitFor("INSERT OFF");
}

}  // namespace vantrel::testing
