// Where a field of the return is entered: its form (and copy), the screen
// of that form, and the line and caption the screen shows beside it.  The
// form table gives the form, copy and screen; the screen's picture in
// SCREENS.DAT gives the line and the caption (forms/screen_captions.h).
// Help on a field and the review of a return's messages both say this.
#pragma once

#include <string>
#include <vector>

#include "core/field_params.h"
#include "core/screen_library.h"
#include "forms/screen_captions.h"

namespace vantrel {

struct FieldPlace {
  int cell = 0;        // form grid cell 1-35; 0: the field is on no screen
  std::string grid;    // the form's name on the form grid: "Form 1040A"
  std::string form;    // as its screen names it: "Schedule 1 (Form 1040A)"
  int copies = 1;      // copies the form or statement may have
  int copy = 1;        // which of them holds the field
  int screen = 0;      // the form's screen, from 1
  int screenCount = 0;
  int record = 0;      // its SCREENS.DAT record
  std::string line;    // "55", "8a"; empty when the screen names no line
  std::string label;   // the caption beside the field
};

// The place of field n.  A field on no screen (the header fields, the
// unused grid entry, a number outside FORM.DAT) gives cell 0.
FieldPlace PlaceOfField(const FieldParamFile& table, const ScreenLibrary& screens, int n);

// Places of many fields, each screen read and its captions worked out once:
// a review places every message of a run.
class FieldPlaces {
 public:
  FieldPlaces(const FieldParamFile& table, const ScreenLibrary& screens) : table_(table), screens_(screens) {}
  FieldPlace Of(int n);

 private:
  // A picture with the fields of one copy on it; the copies of a form put
  // their fields on the same places, so one reading serves them all.
  struct SeenScreen {
    int record;
    std::vector<FieldSpot> spots;
    std::string form;               // as the picture's title names it, or empty
    std::vector<std::string> line;  // of the spots, in order
    std::vector<std::string> label;
  };
  const FieldParamFile& table_;
  const ScreenLibrary& screens_;
  std::vector<SeenScreen> seen_;
};

// The form with its copy: "Schedule C #2"; "Form 1040" for a form of one copy.
std::string FormAndCopy(const FieldPlace& place);

// One line for a list: "Form 1040, screen 7, line 55"; without a line,
// the caption instead: "Form 1040, screen 1: Your first name and initial".
std::string PlaceText(const FieldPlace& place);

}  // namespace vantrel
