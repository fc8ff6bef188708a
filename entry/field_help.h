// The help of data entry's F1 on the field under the cursor, composed from
// the data set alone: the caption the screen shows beside the field, its
// form, screen and line, what it takes (its type, length and minimum length
// in FORM.DAT), whether it is sent in the transmission file and under which
// item tag, and the user's guide paragraph on its form.  No help text is
// written for a field in code.
#pragma once

#include <string>
#include <string_view>

#include "core/field_place.h"
#include "core/text_window.h"
#include "forms/field_param.h"

namespace vantrel {

struct Program;

// The guide's paragraph on a form, in the section of the forms and
// schedules: the paragraph that opens with the form's grid name and a full
// stop ("Form 1040A. The shorter ..."), its lines joined.  Empty when the
// guide has no such paragraph.
std::string GuideParagraph(std::string_view guide, std::string_view form);

// What the field takes, in words: "digits only, 9 characters, required",
// "one box: X or blank", "an amount, up to 12 characters; a loss is typed
// with a minus".
std::string TakesInWords(const FieldParam& f);

// The window of the help: as many rows as it needs within rows 3 to 22,
// below or above the field's row so that the field stays in sight.
TextWindow FieldHelpWindow(const FieldParam& f, const FieldPlace& place, std::string_view guideParagraph);

// Draws the help on field n over the screen that is shown; returns what it
// covered.
SavedArea DrawFieldHelp(Program& p, int n);

// F1: the help on field n over the screen until a key; then the screen is
// as it was.
void ShowFieldHelp(Program& p, int n);

}  // namespace vantrel
