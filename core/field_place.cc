// The place of a field on the data-entry screens.  See field_place.h.
#include "core/field_place.h"

#include <algorithm>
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

// The form, copy and screen of field n, and the field range of that
// screen in that copy; cell 0 when the field is on no screen.
FieldPlace Locate(int n, int* first, int* last) {
  FieldPlace place;
  for (const FormCell& cell : FormTable()) {
    if (cell.kind == CellKind::kForm) {
      for (int copy = 1; copy <= cell.copies; ++copy)
        for (int s = 0; s < cell.screenCount; ++s) {
          const FormScreen r = CopyScreen(cell, s, copy);
          if (r.first == 0 || n < r.first || n > r.last) continue;
          *first = r.first;
          *last = r.last;
          return {cell.cell, GridName(cell), GridName(cell), cell.copies, copy, s + 1, cell.screenCount,
                  r.record, {}, {}};
        }
    } else if (cell.kind == CellKind::kStatement) {
      const StatementKind& k = StatementKinds()[static_cast<std::size_t>(cell.statementKind - 1)];
      for (int copy = 1; copy <= k.copies; ++copy) {
        if (n < StatementFirstField(k, copy) || n > StatementLastField(k, copy)) continue;
        *first = StatementFirstField(k, copy);
        *last = StatementLastField(k, copy);
        return {cell.cell, GridName(cell), GridName(cell), k.copies, copy, 1, 1, k.screen, {}, {}};
      }
    }
  }
  return place;
}

}  // namespace

FieldPlace PlaceOfField(const FieldParamFile& table, const ScreenLibrary& screens, int n) {
  FieldPlaces places(table, screens);
  return places.Of(n);
}

FieldPlace FieldPlaces::Of(int n) {
  if (n < 1 || n > table_.RecordCount()) return {};
  int first = 0, last = 0;
  FieldPlace place = Locate(n, &first, &last);
  if (place.cell == 0) return place;
  std::vector<FieldSpot> spots;
  spots.reserve(static_cast<std::size_t>(last - first + 1));
  for (int f = first; f <= last; ++f) {
    const FieldParam& p = table_.Read(f);
    spots.push_back({p.row, p.col, p.length});
  }
  auto known = std::find_if(seen_.begin(), seen_.end(), [&](const SeenScreen& s) {
    return s.record == place.record && s.spots == spots;
  });
  if (known == seen_.end()) {
    const std::string picture = screens_.Read(place.record);
    SeenScreen s{place.record, spots, PictureForm(picture), {}, {}};
    for (Caption& c : ScreenCaptions(picture, spots)) {
      s.line.push_back(std::move(c.line));
      s.label.push_back(std::move(c.label));
    }
    seen_.push_back(std::move(s));
    known = seen_.end() - 1;
  }
  // The title names the form when the screen belongs to a part of its own
  // (Schedule 1 of Form 1040A); the shared last screen names three forms
  // and keeps the grid's name.
  if (!known->form.empty()) place.form = known->form;
  place.line = known->line[static_cast<std::size_t>(n - first)];
  place.label = known->label[static_cast<std::size_t>(n - first)];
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
