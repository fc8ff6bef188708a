// The labels of a transmission file's items for `vntxmit show`: which field
// of the data set gave an item, and the text that stands left of that field
// on its data-entry screen ("Last name", "Your social security no.").
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "forms/field_param.h"
#include "forms/xmit_record.h"

namespace vantrel::xmittool {

class FieldLabels {
 public:
  // Reads FORM.DAT and SCREENS.DAT of `dir`; false when either is missing,
  // and then every label is empty.
  bool Load(const std::filesystem::path& dir);
  bool Loaded() const { return !fields_.empty(); }

  // The labels of a record's items, in item order: the screen label of the
  // field of slot 1 of the record's page that carries the item's tag (the
  // k-th item of a tag takes the k-th such field), as UTF-8; empty for an
  // item the builder added and for a record of no known page.
  std::vector<std::string> ItemLabels(const XmitRecord& record,
                                      const std::vector<XmitItem>& items) const;

  // The label of field n: the picture's text between the field before it on
  // its row (or the row's start) and the field, without dot leaders.
  std::string Label(int n) const;

 private:
  std::vector<FieldParam> fields_;  // field n at n - 1
  std::vector<int> screenOf_;       // the screen record of field n at n - 1
  std::string screens_;
};

}  // namespace vantrel::xmittool
