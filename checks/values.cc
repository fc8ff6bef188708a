// The value readings of the checks.  See values.h.
#include "checks/values.h"

namespace vantrel::checks {

// Strips, tests and measures the blank padding of field text. The trimmed results are views into
// the caller's text and must not outlive it.
std::string_view TrimTrailing(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view TrimLeading(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view Trim(std::string_view text) { return TrimLeading(TrimTrailing(text)); }

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Leading blanks count: " 3  " gives 2, and an all-blank text gives 0.
int Length(std::string_view text) { return static_cast<int>(TrimTrailing(text).size()); }

}  // namespace vantrel::checks
