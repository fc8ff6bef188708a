// Collecting, sorting and joining a page's items.  See item_list.h.
#include "xmitfile/item_list.h"

#include <algorithm>

#include "forms/xmit_record.h"

namespace vantrel {

std::string_view XmitItemEntry::Value() const {
  std::string_view t = text;
  std::size_t close = t.find(xmitrec::kTagClose);
  return close == std::string_view::npos ? std::string_view{} : t.substr(close + 1);
}

int XmitTagNumber(std::string_view xmitTag) {
  if (xmitTag.size() < 2) return 0;
  return ReadDecimal(xmitTag.substr(1, 4));
}

std::string_view XmitTagText(std::string_view xmitTag) {
  std::size_t end = xmitTag.size();
  while (end > 0 && xmitTag[end - 1] == ' ') --end;
  return xmitTag.substr(0, end);
}

void CollectItems(ItemList& list, const ReturnFields& fields, const FieldParamFile& table,
                  int first, int last) {
  list.entries.clear();
  for (int n = first; n <= last; ++n) {
    const FieldParam& f = table.Read(n);
    std::string_view tag = XmitTagText(f.xmitTag);
    // A field without a tag would stand first under tag number 0 with no tag
    // text, which the host cannot read; it is left out.
    if (tag.empty()) continue;
    std::string value = StripTrailing(fields.Read(n));
    if (value.empty()) continue;
    std::string text;
    text.reserve(tag.size() + value.size());
    text.append(tag).append(value);
    list.entries.push_back({XmitTagNumber(f.xmitTag), std::move(text)});
  }
}

void AddItem(ItemList& list, int number, std::string text) {
  list.entries.push_back({number, std::move(text)});
}

void SortItems(ItemList& list) {
  std::stable_sort(list.entries.begin(), list.entries.end(),
                   [](const XmitItemEntry& a, const XmitItemEntry& b) {
                     return a.tagNumber < b.tagNumber;
                   });
}

void JoinItems(const ItemList& list, std::string& out) {
  for (const XmitItemEntry& e : list.entries) out += e.text;
}

std::string JoinItems(const ItemList& list) {
  std::string out;
  JoinItems(list, out);
  return out;
}

std::string Digits(long value, std::size_t width) {
  if (value < 0) value = 0;
  std::string s = std::to_string(value);
  if (s.size() > width) return s.substr(s.size() - width);
  return std::string(width - s.size(), '0') + s;
}

void FinishRecord(std::string& record) {
  if (record.size() < xmitrec::kLengthWidth) return;
  record.replace(xmitrec::kLength, xmitrec::kLengthWidth,
                 Digits(static_cast<long>(record.size()), xmitrec::kLengthWidth));
}

}  // namespace vantrel
