// The hint of an upward move in data entry.  See next_field_hint.h.
#include "entry/next_field_hint.h"

#include "core/colours.h"
#include "core/program.h"

namespace vantrel {
namespace {

constexpr int kHintRow = 23;
constexpr std::size_t kLongestHint = 54;  // the insert state starts at column 56

}  // namespace

std::string NextFieldHint(const FieldPlace& place) {
  if (!place.line.empty()) return "Next: line " + place.line;
  if (place.label.empty()) return {};
  std::string hint = "Next: " + place.label;
  if (hint.size() > kLongestHint) {
    // Cut at the last whole word that fits.
    const std::size_t blank = hint.rfind(' ', kLongestHint);
    hint.resize(blank != std::string::npos && blank > 5 ? blank : kLongestHint);
    while (!hint.empty() && (hint.back() == ',' || hint.back() == ';' || hint.back() == ':')) hint.pop_back();
  }
  return hint;
}

std::string UpwardMoveHint(const FieldParamFile& params, FieldPlaces& places, int from, int to) {
  if (params.Read(to).row >= params.Read(from).row) return {};
  return NextFieldHint(places.Of(to));
}

void ShowNextFieldHint(Program& p, FieldPlaces& places, int from, int to) {
  const std::string hint = UpwardMoveHint(p.fieldParams, places, from, to);
  if (hint.empty()) return;
  Colour(p, colours::kNotice);
  PrintAt(p, kHintRow, 1, hint);
  Colour(p, colours::kPlain);
}

}  // namespace vantrel
