// One check run over a return: the field view the rules read, the error list
// they add their messages to, and the running count.  Rules never stop a run;
// every failure is one message, in the order the rules ran.  Each message
// comes with the field it is about - the entry that is missing or wrong, or
// the total that does not agree: the first field its rule's table names - so
// a review can take the preparer there; the message text stays as it is.
// The framework
// (not the rules) shows the count: AddError tells an optional listener the
// new count after each message, so the menu can rewrite row 23 in place.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "checks/values.h"
#include "core/return_fields.h"

namespace vantrel {

class CheckRun {
 public:
  // Called with the new ErrorCount after each AddError.
  using CountListener = std::function<void(int)>;

  explicit CheckRun(ReturnFields& fields, CountListener onCount = {})
      : fields_(fields), onCount_(std::move(onCount)) {}

  // Appends the message about `field` and reports the new count.  The list
  // keeps every message, past 100 too, in the order added.
  void AddError(std::string message, int field);
  int ErrorCount() const { return static_cast<int>(errors_.size()); }
  // Entry k-1 holds the k-th message added.
  const std::vector<std::string>& ErrorList() const { return errors_; }
  // Entry k-1 holds the field of the k-th message.
  const std::vector<int>& ErrorFields() const { return errorFields_; }

  ReturnFields& Fields() { return fields_; }
  const ReturnFields& Fields() const { return fields_; }

  // Field n as stored, and the readings of values.h on it.
  std::string Text(int n) const { return fields_.Read(n); }
  std::string Trimmed(int n) const { return std::string(checks::Trim(fields_.Read(n))); }
  bool Blank(int n) const { return checks::IsBlank(fields_.Read(n)); }
  bool Present(int n) const { return !Blank(n); }
  int Length(int n) const { return checks::Length(fields_.Read(n)); }
  double Amount(int n) const { return checks::Amount(fields_.Read(n)); }

  // Rewrites field n (only the left-justified street and city are ever
  // written back).  A failed write is remembered for the caller to report.
  void Write(int n, std::string_view text);
  bool WriteFailed() const { return writeFailed_; }

 private:
  ReturnFields& fields_;
  CountListener onCount_;
  std::vector<std::string> errors_;
  std::vector<int> errorFields_;
  bool writeFailed_ = false;
};

}  // namespace vantrel
