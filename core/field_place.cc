// The place of a field on the data-entry screens.  See field_place.h.
#include "core/field_place.h"

#include <vector>

#include "forms/form_table.h"
#include "forms/screen_captions.h"

namespace vantrel {
namespace {

std::string GridName(const FormCell& cell) {
  std::string name = FormListEntry(std::string(cell.key), std::string(cell.key));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// The line and caption of `n` among the fields first..last of a picture.
void ReadCaption(const FieldParamFile& table, const std::string& picture, int first, int last, int n,
                 FieldPlace& place) {
  std::vector<FieldSpot> spots;
  spots.reserve(static_cast<std::size_t>(last - first + 1));
  for (int f = first; f <= last; ++f) {
    const FieldParam& p = table.Read(f);
    spots.push_back({p.row, p.col, p.length});
  }
  const std::vector<Caption> captions = ScreenCaptions(picture, spots);
  const Caption& mine = captions[static_cast<std::size_t>(n - first)];
  place.line = mine.line;
  place.label = mine.label;
}

}  // namespace

FieldPlace PlaceOfField(const FieldParamFile& table, const ScreenLibrary& screens, int n) {
  FieldPlace place;
  if (n < 1 || n > table.RecordCount()) return place;
  int first = 0, last = 0;
  for (const FormCell& cell : FormTable()) {
    if (place.cell != 0) break;
    if (cell.kind == CellKind::kForm) {
      for (int copy = 1; copy <= cell.copies && place.cell == 0; ++copy)
        for (int s = 0; s < cell.screenCount; ++s) {
          const FormScreen r = CopyScreen(cell, s, copy);
          if (r.first == 0 || n < r.first || n > r.last) continue;
          place = {cell.cell, GridName(cell), cell.copies, copy, s + 1, cell.screenCount, r.record, {}, {}};
          first = r.first;
          last = r.last;
          break;
        }
    } else if (cell.kind == CellKind::kStatement) {
      const StatementKind& k = StatementKinds()[static_cast<std::size_t>(cell.statementKind - 1)];
      for (int copy = 1; copy <= k.copies; ++copy) {
        if (n < StatementFirstField(k, copy) || n > StatementLastField(k, copy)) continue;
        place = {cell.cell, GridName(cell), k.copies, copy, 1, 1, k.screen, {}, {}};
        first = StatementFirstField(k, copy);
        last = StatementLastField(k, copy);
        break;
      }
    }
  }
  if (place.cell == 0) return place;
  const std::string picture = screens.Read(place.record);
  // The title names the form when the screen belongs to a part of its own
  // (Schedule 1 of Form 1040A); the shared last screen names three forms
  // and keeps the grid's name.
  if (std::string titled = PictureForm(picture); !titled.empty()) place.form = titled;
  ReadCaption(table, picture, first, last, n, place);
  return place;
}

std::string FormAndCopy(const FieldPlace& place) {
  if (place.copies <= 1) return place.form;
  return place.form + " #" + std::to_string(place.copy);
}

std::string PlaceText(const FieldPlace& place) {
  if (place.cell == 0) return {};
  std::string text = FormAndCopy(place) + ", screen " + std::to_string(place.screen);
  if (!place.line.empty()) return text + ", line " + place.line;
  if (!place.label.empty()) return text + ": " + place.label;
  return text;
}

}  // namespace vantrel
