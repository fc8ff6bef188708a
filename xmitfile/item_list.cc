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

void ItemList::Set(std::size_t k, int number, std::string_view tag, std::string_view value) {
  if (k == entries.size()) entries.push_back({number, FreshText()});
  XmitItemEntry& e = entries[k];
  e.tagNumber = number;
  e.text.assign(tag).append(value);
}

void ItemList::Truncate(std::size_t n) {
  for (std::size_t k = n; k < entries.size(); ++k) spare_.push_back(std::move(entries[k].text));
  if (n < entries.size()) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(n), entries.end());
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

// The bytes of `fields` when they can be read in place for `table`: a
// return held in memory over the same FORM.DAT.  Empty otherwise.
std::string_view InPlaceBytes(const ReturnFields& fields, const FieldParamFile& table) {
  const auto* image = dynamic_cast<const ReturnImage*>(&fields);
  return image && &image->Table() == &table ? std::string_view(image->Bytes()) : std::string_view();
}

// The stored text of field `f` in `bytes`; false when it lies outside them.
bool StoredInPlace(std::string_view bytes, const FieldParam& f, std::string_view& stored) {
  if (bytes.empty() || f.position < 1 || f.length <= 0 ||
      static_cast<std::size_t>(f.position - 1 + f.length) > bytes.size())
    return false;
  stored = bytes.substr(static_cast<std::size_t>(f.position - 1), static_cast<std::size_t>(f.length));
  return true;
}

// Whether a field gives an item at all, from its tag text (XmitTagText): a
// field without a tag would stand first under tag number 0 with no tag
// text, which the host cannot read; it is left out, unread.
bool Tagged(std::string_view tag) { return !tag.empty(); }

// The value of the item of a field holding `stored`; empty (no item) when
// nothing is left after trailing blanks and NULs go.
std::string_view ItemValue(std::string_view stored) { return Stripped(stored); }

}  // namespace

void CollectItems(ItemList& list, const ReturnFields& fields, const FieldParamFile& table,
                  int first, int last) {
  // The entries of the last page are filled again in place, so that their
  // texts keep their storage.
  std::size_t used = 0;
  // A return held in memory is read in place.
  const std::string_view bytes = InPlaceBytes(fields, table);
  std::string read;
  for (int n = first; n <= last; ++n) {
    const FieldParam& f = table.Read(n);
    const std::string_view tag = XmitTagText(f.xmitTag);
    if (!Tagged(tag)) continue;
    std::string_view stored;
    if (!StoredInPlace(bytes, f, stored)) {
      read = fields.Read(n);
      stored = read;
    }
    const std::string_view value = ItemValue(stored);
    if (!value.empty()) list.Set(used++, TagNumber(f.xmitTag), tag, value);
  }
  list.Truncate(used);
}

bool CollectItemViews(std::vector<XmitItemView>& views, const ReturnFields& fields,
                      const FieldParamFile& table, int first, int last) {
  views.clear();
  const std::string_view bytes = InPlaceBytes(fields, table);
  if (bytes.empty()) return false;
  for (int n = first; n <= last; ++n) {
    const FieldParam& f = table.Read(n);
    const std::string_view tag = XmitTagText(f.xmitTag);
    if (!Tagged(tag)) continue;
    std::string_view stored;
    if (!StoredInPlace(bytes, f, stored)) {
      views.clear();
      return false;
    }
    const std::string_view value = ItemValue(stored);
    if (!value.empty()) views.push_back({TagNumber(f.xmitTag), tag, value});
  }
  return true;
}

void SortItems(std::vector<XmitItemView>& views) {
  // Collected in field order, a page is in tag order or nearly so: each item
  // out of place moves back behind the last one of a number not above its
  // own, which keeps equal numbers in their order.
  for (auto it = views.begin(); it != views.end(); ++it) {
    if (it == views.begin() || (it - 1)->tagNumber <= it->tagNumber) continue;
    const XmitItemView moving = *it;
    const auto place = std::upper_bound(views.begin(), it, moving.tagNumber,
                                        [](int number, const XmitItemView& v) { return number < v.tagNumber; });
    std::move_backward(place, it, it + 1);
    *place = moving;
  }
}

void JoinItems(const std::vector<XmitItemView>& views, std::string& out) {
  // The record grows once, then each text is copied into its place.
  std::size_t size = 0;
  for (const XmitItemView& v : views) size += v.tag.size() + v.value.size();
  std::size_t at = out.size();
  out.resize(at + size);
  for (const XmitItemView& v : views) {
    v.tag.copy(out.data() + at, v.tag.size());
    at += v.tag.size();
    v.value.copy(out.data() + at, v.value.size());
    at += v.value.size();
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
