// The items of the page being built: each a tag number, used only for the
// order, and the item text ("[060]" followed by the value).  A page's items
// are collected from its fields, the page's own rules add or rewrite some,
// and a stable sort puts them in tag-number order before they are joined
// into the record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/field_params.h"
#include "core/return_fields.h"

namespace vantrel {

struct XmitItemEntry {
  int tagNumber = 0;
  std::string text;  // tag text and value
  // The value: the text after its first "]".
  std::string_view Value() const;
};

struct ItemList {
  std::vector<XmitItemEntry> entries;
  int ItemCount() const { return static_cast<int>(entries.size()); }

  // Empties the list, keeping the texts' storage for the next page: a build
  // refills the list for every page of every copy.
  void Clear();
  // A text to fill, from the storage kept by Clear when there is any.
  std::string FreshText();
  // Entry `k` (the entries before it are there already; at the end it is
  // added) becomes `number` with the text `tag` followed by `value`, in the
  // storage of the text that stood there or of a spare one.
  void Set(std::size_t k, int number, std::string_view tag, std::string_view value);
  // Keeps the first `n` entries; the texts of the others become spares.
  void Truncate(std::size_t n);

 private:
  std::vector<std::string> spare_;
};

// An item read in place: its tag number, and views of its tag text (in the
// FORM.DAT record) and of its value (in the return's bytes), which stay put
// while the page is built.  A page that no rule adds to or rewrites is built
// from these, without a copy of any text before the record itself.
struct XmitItemView {
  int tagNumber = 0;
  std::string_view tag;
  std::string_view value;
};

// `CollectItems(first, last)` read in place: refills `views` with the same
// items CollectItems would collect, when every field of the page can be read
// in place (`fields` is a ReturnImage over `table`).  False, with `views`
// empty, when not.
bool CollectItemViews(std::vector<XmitItemView>& views, const ReturnFields& fields,
                      const FieldParamFile& table, int first, int last);
// `SortItems` for views: ascending tag numbers; equal numbers keep their order.
void SortItems(std::vector<XmitItemView>& views);
// `JoinItems` for views: tag and value of each, in order, appended to `out`.
void JoinItems(const std::vector<XmitItemView>& views, std::string& out);

// `CollectItems(first, last)`: refills the list with one item per field
// first..last whose value is not empty after trailing blanks and NULs are
// removed, in field order.  A field without a tag gives no item.
void CollectItems(ItemList& list, const ReturnFields& fields, const FieldParamFile& table,
                  int first, int last);
// `AddItem(number, text)`: appends an item.
void AddItem(ItemList& list, int number, std::string text);
// `SortItems`: ascending tag numbers; equal numbers keep their order.
void SortItems(ItemList& list);
// `JoinItems`: the item texts in list order, appended to `out`.
void JoinItems(const ItemList& list, std::string& out);
std::string JoinItems(const ItemList& list);

// `FinishRecord(text)`: the record's first four characters become its length
// (the "#" already appended), four digits; a longer length keeps its last
// four digits.
void FinishRecord(std::string& record);
// The same for a record that begins at `start` of `text` and ends with it.
void FinishRecord(std::string& text, std::size_t start);

// A number as `width` decimal digits with leading zeros, keeping the last
// digits of a number too large for the width.
std::string Digits(long value, std::size_t width);

// The tag text of a FORM.DAT tag: the tag without its trailing blanks.
std::string_view XmitTagText(std::string_view xmitTag);

}  // namespace vantrel
