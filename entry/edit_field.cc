// Field edit and its stored form.  See edit_field.h.
#include "entry/edit_field.h"

#include "core/colours.h"
#include "core/field_params.h"
#include "core/program.h"
#include "core/return_file.h"
#include "forms/content_rules.h"
#include "entry/field_help.h"

namespace vantrel {

bool TakesALoss(const FieldParam& f) { return f.lengthText == "12" && f.typeCode.compare(0, 2, " N") == 0; }

std::string StoredForm(const FieldParam& f, std::string_view result, bool* minusMoved) {
  if (minusMoved) *minusMoved = false;
  const std::size_t length = static_cast<std::size_t>(std::max(f.length, 0));
  std::size_t first = result.find_first_not_of(' ');
  if (first == std::string_view::npos) return Blanks(length);
  std::string value(result);
  // A loss is stored with a trailing minus.
  if (TakesALoss(f) && value[0] == '-') {
    value = value.substr(1) + "-";
    if (minusMoved) *minusMoved = true;
  }
  std::size_t end = value.find_last_not_of(' ');
  value.resize(end + 1);
  value.resize(length, ' ');
  return value;
}

FieldExit EditField(Program& p, int n) {
  const FieldParam& f = ReadFieldParam(p, n);
  const std::string allowed = AllowedFor(f.typeCode);
  const std::string value = StripTrailing(ReadField(p, n));
  FunctionKeys keys;
  keys.help = [&p, n] { ShowFieldHelp(p, n); };
  keys.review = true;
  const Entry entry = GetEntry(p, f.row, f.col, allowed, f.length, f.minLength, value, &keys);
  bool moved = false;
  std::string stored = StoredForm(f, entry.text, &moved);
  if (moved) {
    Colour(p, colours::kPlain);
    PrintAt(p, f.row, f.col, StripTrailing(stored));
  }
  // A field the file did not take is said at once: the value on the screen
  // is not in the return, and the user must know before going on.
  if (!WriteField(p, n, stored)) {
    std::string message = ReturnFileFailure(p, "write", CurrentReturn(p));
    if (message.size() > 79) message.resize(79);
    Beep(p);
    Continue(p, message);
  }
  return entry.exit;
}

}  // namespace vantrel
