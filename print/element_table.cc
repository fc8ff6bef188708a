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
  std::size_t p = start > 1 ? static_cast<std::size_t>(start - 1) : 0;
  while (table.count < kMaxElements) {
    const std::size_t s = record.find(xmitrec::kTagOpen, p);
    if (s == std::string_view::npos) break;
    const std::size_t close = record.find(xmitrec::kTagClose, s);
    if (close == std::string_view::npos) return ParseResult::kUnclosedTag;
    const std::size_t valueStart = close + 1;
    // The value ends where the next element begins, which may be at once:
    // an empty value leaves the next element whole.
    const std::size_t next = record.find(xmitrec::kTagOpen, valueStart);
    Element& e = table.entries[table.count + 1];
    e.tag = record.substr(s, valueStart - s);
    e.value = next == std::string_view::npos ? record.substr(valueStart)
                                             : record.substr(valueStart, next - valueStart);
    e.consumed = false;
    ++table.count;
    if (next == std::string_view::npos) break;
    p = next;
  }
  return table.count == 0 ? ParseResult::kNoElement : ParseResult::kOk;
}

}  // namespace vantrel::print
