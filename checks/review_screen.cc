// F2's window on the screen.  See review_screen.h.
#include "checks/review_screen.h"

#include "checks/review.h"
#include "checks/review_window.h"
#include "core/field_place.h"
#include "core/program.h"
#include "core/return_fields.h"
#include "core/text_window.h"

namespace vantrel {
namespace {

// The question of the form type, as the main menu's "3" asks it, in a small
// window: 0, 1 or 2, or -1 on Escape.
int AskFormType(Program& p) {
  TextWindow w;
  w.top = 9;
  w.left = 22;
  w.width = 38;
  w.height = 4;
  w.rows = {{"Check Return Using:", colours::kBright}, {"(0)1040,  (1)1040A,  (2)1040EZ", colours::kBright}};
  const SavedArea under = DrawTextWindow(p, w);
  // The digits of the choice stand out, as on the main menu.
  const int row = w.top + 2, col = w.left + 2;
  Colour(p, colours::kWarning);
  PrintAt(p, row, col + 1, "0");
  PrintAt(p, row, col + 11, "1");
  PrintAt(p, row, col + 22, "2");
  Colour(p, colours::kPlain);
  for (;;) {
    const Key k = WaitKey(p);
    if (k.Is('0') || k.Is('1') || k.Is('2')) {
      under.Restore(p.screen());
      return k.ch - '0';
    }
    if (k.Is(keys::kEscape)) {
      under.Restore(p.screen());
      return -1;
    }
  }
}

}  // namespace

int ReviewOpenReturn(Program& p, int cell) {
  int formType = 0;
  {
    ReturnImage image(p.fieldParams);
    image.LoadFrom(p.channel);
    formType = ReviewFormType(image, cell);
  }
  if (formType < 0) formType = AskFormType(p);
  if (formType < 0) return 0;

  FieldPlaces places(p.fieldParams, p.screens);
  ReviewWindow window(ReviewReturn(p.fieldParams, p.channel, formType),
                      [&](int field) { return PlaceText(places.Of(field)); });
  const SavedArea under = DrawTextWindow(p, window.Layout());
  for (;;) {
    const ReviewWindow::Decision d = window.OnKey(WaitKey(p));
    if (d.act == ReviewWindow::Act::kStay) {
      DrawTextWindow(p, window.Layout());
      continue;
    }
    under.Restore(p.screen());
    return d.act == ReviewWindow::Act::kGoTo ? d.field : 0;
  }
}

}  // namespace vantrel
