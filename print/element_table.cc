// Taking a transmission record apart into its elements.  See element_table.h.
#include "print/element_table.h"

#include "forms/xmit_record.h"

namespace vantrel::print {

int ElementTable::FindUnused(std::string_view tag) const {
  for (int k = 1; k <= count; ++k)
    if (!entries[k].consumed && entries[k].tag == tag) return k;
  return 0;
}

int ElementTable::FindAny(std::string_view tag) const {
  for (int k = 1; k <= count; ++k)
    if (entries[k].tag == tag) return k;
  return 0;
}

ParseResult ParseElements(std::string_view record, int start, ElementTable& table) {
  table.count = 0;
  const std::size_t from = start > 1 ? static_cast<std::size_t>(start - 1) : 0;
  // Whatever stands between the scan start and the first "[" is not read.
  const std::size_t first = record.find(xmitrec::kTagOpen, from);
  if (first == std::string_view::npos) return ParseResult::kNoElement;
  XmitItemScanner scan(record, first);
  for (XmitItem item; table.count < kMaxElements && scan.Next(item);) {
    if (!item.closed) return ParseResult::kUnclosedTag;
    Element& e = table.entries[table.count + 1];
    e.tag = item.tag;
    e.value = item.value;
    e.consumed = false;
    ++table.count;
  }
  return table.count == 0 ? ParseResult::kNoElement : ParseResult::kOk;
}

}  // namespace vantrel::print
