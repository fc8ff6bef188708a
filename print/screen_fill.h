// Filling a data-entry screen image with the values of a transmission
// record: each field of a range takes the first unused element carrying its
// transmission tag, at the field's row and column.  The name of the return
// comes back from its joined "[060]" element in three parts.
#pragma once

#include <string>
#include <string_view>

#include "core/field_params.h"
#include "core/screen_library.h"
#include "print/element_table.h"

namespace vantrel::print {

// A fresh copy of one screen of the library (22 lines of 80 characters):
// filling it never changes the library.
class PrintImage {
 public:
  void Load(const ScreenLibrary& screens, int screen) { bytes_ = screens.Read(screen); }
  // Writes `value` on line `row` from column `col`, cut at column 80.  A place
  // outside lines 1-22 or columns 1-80 takes nothing.
  void Put(int row, int col, std::string_view value);
  // Lines 1 to 21, each 80 characters, back to back: what reaches the paper.
  std::string_view PrintedLines() const;
  std::string_view Line(int row) const;

 private:
  std::string bytes_;
};

// `FillScreen` over fields first..last of an already loaded image: for each
// field in ascending order whose tag is not blank, the first unused element
// with that tag is written at the field's place and marked used.  With
// `consume` false the first element with the tag is written whether used or
// not and stays as it was (the second page of a Form 1040EZ).
void FillFields(PrintImage& image, const FieldParamFile& fields, ElementTable& table, int first,
                int last, bool consume = true);

// The three parts of the return's name.
struct NameParts {
  std::string first;
  std::string last;
  std::string suffix;
};

// The parts of a joined name "FIRST<LAST<SUFFIX": before the first "<",
// between it and the next "<" (or the end), and after that second "<".
NameParts SplitNameValue(std::string_view value);

// `SplitName` with the first-name, last-name and suffix fields: the parts
// come from the first unused "[060]" element (all empty when there is none)
// and are written at the three fields' places, each cut to its field.
NameParts SplitName(PrintImage& image, const FieldParamFile& fields, const ElementTable& table,
                    int firstField, int lastField, int suffixField);

}  // namespace vantrel::print
