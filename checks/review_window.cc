// The review window's decisions and layout.  See review_window.h.
#include "checks/review_window.h"

#include <algorithm>

namespace vantrel {
namespace {

// Turns a review into one flat list of lines and decides what a key does to it. The constructor
// wraps the messages and records the first and last line of each item. OnKey moves the selection
// and the scroll position by those records, and Layout cuts the visible rows out of the list. A
// key's effect therefore shows only once Layout is called again.
constexpr std::size_t kTextWidth = ReviewWindow::kWidth - 4;
constexpr std::string_view kPlaceIndent = "    ";

}  // namespace

ReviewWindow::ReviewWindow(Review review, Where where)
    : where_(std::move(where)), formType_(review.formType), errorCount_(static_cast<int>(review.errors.size())) {
  // `opening`: the line the item's first line is shown with (the heading
  // shows with the first piece of advice).
  auto add = [&](ReviewItem item, int opening) {
    const int index = static_cast<int>(items_.size());
    firstLine_.push_back(opening);
    for (std::string& text : WrapText(item.text, kTextWidth)) lines_.push_back({std::move(text), index, false});
    lines_.push_back({"", index, true});
    lastLine_.push_back(static_cast<int>(lines_.size()) - 1);
    // The move comes last because WrapText still reads item.text and index is the size before this
    // push.
    items_.push_back(std::move(item));
  };
  for (ReviewItem& e : review.errors) add(std::move(e), static_cast<int>(lines_.size()));
  for (std::size_t i = 0; i < review.advice.size(); ++i) {
    int opening = static_cast<int>(lines_.size());
    if (i == 0) {
      if (!lines_.empty()) lines_.push_back({"", -1, false});
      lines_.push_back({std::string(kAdviceHeading), -1, false});
    }
    add(std::move(review.advice[i]), opening);
  }
  if (!items_.empty()) selected_ = 0;
}

std::string ReviewWindow::Summary() const {
  const std::string form = FormTypeName(formType_) + ": ";
  const int n = errorCount_;
  std::string text = n == 0 ? form + "the return passes the checks."
                            : form + std::to_string(n) + (n == 1 ? " error." : " errors.");
  if (ItemCount() > errorCount_) text += " Arithmetic advice follows.";
  return text;
}

void ReviewWindow::Select(int item) {
  if (items_.empty()) return;
  selected_ = std::clamp(item, 0, ItemCount() - 1);
  ShowSelected();
}

void ReviewWindow::ShowSelected() {
  const int first = firstLine_[static_cast<std::size_t>(selected_)];
  const int last = lastLine_[static_cast<std::size_t>(selected_)];
  if (first < top_) top_ = first;
  // With 18 list rows, a last line of 20 and top_ 0 give top_ 3. This test runs second, so an item
  // taller than the list shows its end.
  if (last >= top_ + kListRows) top_ = last - kListRows + 1;
}

ReviewWindow::Decision ReviewWindow::OnKey(const Key& key) {
  if (key.Is(keys::kEscape)) return {Act::kBack, 0};
  if (key.Is(keys::kEnter)) {
    if (items_.empty()) return {Act::kBack, 0};
    const int field = items_[static_cast<std::size_t>(selected_)].field;
    // An item about no field (0) keeps the window open on Enter.
    return field > 0 ? Decision{Act::kGoTo, field} : Decision{};
  }
  if (items_.empty()) return {};
  if (key.IsExtended(scan::kUp)) {
    Select(selected_ - 1);
  } else if (key.IsExtended(scan::kDown)) {
    Select(selected_ + 1);
  } else if (key.IsExtended(scan::kPageDown) || key.IsExtended(scan::kPageUp)) {
    // A page on: the view moves by its height, and the first item that
    // begins in it is selected.
    const int lastTop = std::max(0, LineCount() - kListRows);
    const bool down = key.IsExtended(scan::kPageDown);
    // With 40 lines lastTop is 22, so a page down from 10 stops at 22, not 28.
    top_ = std::clamp(top_ + (down ? kListRows : -kListRows), 0, lastTop);
    // Stands when no item begins at or below the new top, as when the last item's wrapped lines
    // fill the view.
    int item = down ? ItemCount() - 1 : 0;
    for (int i = 0; i < ItemCount(); ++i)
      if (firstLine_[static_cast<std::size_t>(i)] >= top_) {
        item = i;
        break;
      }
    selected_ = item;
    ShowSelected();
  }
  return {};
}

TextWindow ReviewWindow::Layout() {
  TextWindow w;
  w.top = kTop;
  w.left = kLeft;
  w.width = kWidth;
  w.height = kHeight;
  w.title = "Check Return";
  w.footer = items_.empty() ? "Enter or Escape: back to the field"
                            : "Up/Down/PgUp/PgDn: choose  Enter: go to it  Escape: back";
  w.rows.push_back({Summary(), errorCount_ == 0 ? colours::kBright : colours::kWarning});
  w.rows.push_back({"", colours::kPlain});
  for (int i = top_; i < std::min(LineCount(), top_ + kListRows); ++i) {
    // A reference, so the place text stays in lines_. The indent makes it non-empty, and where_ is
    // not asked again for that line.
    Line& l = lines_[static_cast<std::size_t>(i)];
    if (l.place && l.text.empty()) {
      const std::string at = where_ ? where_(items_[static_cast<std::size_t>(l.item)].field) : std::string();
      l.text = std::string(kPlaceIndent) + (at.empty() ? "(on no data-entry screen)" : at);
    }
    ColourPair colour = l.place ? colours::kNormal : colours::kPlain;
    if (l.item < 0 && !l.text.empty()) colour = colours::kBright;
    // Tested last so that the selection colour covers the item's message and place lines alike.
    if (l.item >= 0 && l.item == selected_) colour = colours::kSelected;
    w.rows.push_back({l.text, colour});
  }
  return w;
}

}  // namespace vantrel
