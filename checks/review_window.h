// The window of data entry's F2 as a model that only decides: the list of a
// review's messages and advice, which of them is selected, which part of
// the list shows, what a key does, and the window's rows.  The screen part
// (review_screen.h) draws what Layout gives and acts on what OnKey decides.
//
// The list: each message on its line (a long one wrapped), its form, screen
// and line under it; after the errors, under a heading of its own, the
// arithmetic advice.  Where an item is is asked of `where` only when the
// item comes into view: a return with every field filled has more messages
// on more screens than one window shows.  Up and Down select the item above or below, Page Up
// and Page Down a page further; Enter on an item goes to its field, Escape
// goes back to the field where F2 was pressed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "checks/review.h"
#include "core/text_window.h"
#include "platform/keyboard.h"

namespace vantrel {

class ReviewWindow {
 public:
  // The window: rows 2 to 23 across the screen; the list below the count.
  static constexpr int kTop = 2, kLeft = 1, kWidth = 80, kHeight = 22;
  static constexpr int kListRows = kHeight - 4;  // below the count and a blank row
  static constexpr std::string_view kAdviceHeading = "Arithmetic advice (not errors: they do not stop a build)";

  // The form, screen and line of a field: "Form 1040, screen 7, line 55";
  // empty for a field on no screen.
  using Where = std::function<std::string(int field)>;

  ReviewWindow(Review review, Where where);

  enum class Act : std::uint8_t { kStay, kGoTo, kBack };
  struct Decision {
    Act act = Act::kStay;
    int field = 0;  // kGoTo: the field to edit
  };
  Decision OnKey(const Key& key);

  // The rows as they show now; places the items in view.
  TextWindow Layout();

  int ItemCount() const { return static_cast<int>(items_.size()); }
  int Selected() const { return selected_; }  // -1 when the list is empty
  int FirstShownLine() const { return top_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  // "Form 1040: 10 errors.", or that the return passes.
  std::string Summary() const;

 private:
  struct Line {
    std::string text;  // empty on a place line until its item is in view
    int item;          // the item the line shows; -1 for the heading and blank lines
    bool place;        // the line under a message that says where it is
  };

  void Select(int item);
  void ShowSelected();

  Where where_;
  int formType_;
  int errorCount_;
  std::vector<ReviewItem> items_;  // the errors, then the advice
  std::vector<Line> lines_;
  std::vector<int> firstLine_, lastLine_;  // of each item
  int selected_ = -1;
  int top_ = 0;
};

}  // namespace vantrel
