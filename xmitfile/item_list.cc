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

std::string_view XmitTagText(std::string_view xmitTag) {
  std::size_t end = xmitTag.size();
  while (end > 0 && xmitTag[end - 1] == ' ') --end;
  return xmitTag.substr(0, end);
}

void ItemList::Clear() {
  for (XmitItemEntry& e : entries) spare_.push_back(std::move(e.text));
  entries.clear();
}

std::string ItemList::FreshText() {
  if (spare_.empty()) return {};
  std::string s = std::move(spare_.back());
  spare_.pop_back();
  s.clear();
  return s;
}

namespace {

// Text up to its last character that is neither a blank nor a NUL.
std::string_view Stripped(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\0')) --end;
  return text.substr(0, end);
}

}  // namespace

void CollectItems(ItemList& list, const ReturnFields& fields, const FieldParamFile& table,
                  int first, int last) {
  list.Clear();
  // A return held in memory is read in place.
  const auto* image = dynamic_cast<const ReturnImage*>(&fields);
  std::string read;
  for (int n = first; n <= last; ++n) {
    const FieldParam& f = table.Read(n);
    std::string_view tag = XmitTagText(f.xmitTag);
    // A field without a tag would stand first under tag number 0 with no tag
    // text, which the host cannot read; it is left out.
    if (tag.empty()) continue;
    std::string_view stored;
    if (image && &image->Table() == &table && f.position >= 1 && f.length > 0 &&
        static_cast<std::size_t>(f.position - 1 + f.length) <= image->Bytes().size()) {
      stored = std::string_view(image->Bytes())
                   .substr(static_cast<std::size_t>(f.position - 1), static_cast<std::size_t>(f.length));
    } else {
      read = fields.Read(n);
      stored = read;
    }
    std::string_view value = Stripped(stored);
    if (value.empty()) continue;
    std::string text = list.FreshText();
    text.append(tag).append(value);
    list.entries.push_back({TagNumber(f.xmitTag), std::move(text)});
  }
}

void AddItem(ItemList& list, int number, std::string text) {
  list.entries.push_back({number, std::move(text)});
}

void SortItems(ItemList& list) {
  auto byTag = [](const XmitItemEntry& a, const XmitItemEntry& b) {
    return a.tagNumber < b.tagNumber;
  };
  // Most pages are collected in tag order already.
  if (std::is_sorted(list.entries.begin(), list.entries.end(), byTag)) return;
  // The order is found on (tag number, place) pairs, then every text moves
  // once to its place.
  std::vector<std::pair<int, std::size_t>> order;
  order.reserve(list.entries.size());
  for (std::size_t i = 0; i < list.entries.size(); ++i)
    order.emplace_back(list.entries[i].tagNumber, i);
  std::sort(order.begin(), order.end());  // the place breaks ties: stable
  std::vector<XmitItemEntry> sorted;
  sorted.reserve(list.entries.size());
  for (const auto& [tag, i] : order) sorted.push_back(std::move(list.entries[i]));
  list.entries.swap(sorted);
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

void FinishRecord(std::string& record) { FinishRecord(record, 0); }

void FinishRecord(std::string& text, std::size_t start) {
  if (text.size() < start + xmitrec::kLengthWidth) return;
  text.replace(start + xmitrec::kLength, xmitrec::kLengthWidth,
               Digits(static_cast<long>(text.size() - start), xmitrec::kLengthWidth));
}

}  // namespace vantrel
