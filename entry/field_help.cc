// The help on a field.  See field_help.h.
#include "entry/field_help.h"

#include <algorithm>
#include <vector>

#include "core/field_params.h"
#include "core/program.h"
#include "entry/edit_field.h"
#include "forms/content_rules.h"
#include "platform/read_file.h"

namespace vantrel {
namespace {

// Composes the help on one field as a window of text and shows it over the entry screen until a
// key is pressed. ShowFieldHelp has DrawFieldHelp look up the field's parameters and place, read
// the guide and pick the form's paragraph; FieldHelpWindow then wraps it all into rows and chooses
// the position. The text functions touch neither screen nor file, so they can be called with plain
// values.
constexpr std::string_view kGuideFile = "vntguide.doc";
constexpr std::string_view kFormsSection = "THE FORMS AND SCHEDULES";

// kMostHeight equals the number of rows from kFirstRow to kLastRow (22 - 3 + 1 = 20), so the
// tallest window just fits when placed at kFirstRow. Change the three together.
constexpr int kLeft = 5, kWidth = 72, kMostHeight = 20;
constexpr int kFirstRow = 3, kLastRow = 22;  // between the title lines and the help lines

// The guide's lines, their carriage returns dropped.
std::vector<std::string_view> Lines(std::string_view text) {
  // The lines are views into `text`, which must outlive them. A newline at the very end adds no
  // empty line after it.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

std::string Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::string GuideParagraph(std::string_view guide, std::string_view form) {
  // An empty name would make the opening a lone full stop.
  if (form.empty()) return {};
  const std::vector<std::string_view> lines = Lines(guide);
  std::size_t i = 0;
  while (i < lines.size() && lines[i].find(kFormsSection) == std::string_view::npos) ++i;
  const std::string opening = std::string(form) + ".";
  // Stepping past the heading also makes lines[i - 1] valid. Without the heading i is already at
  // the end, so the loop does not run and the result is empty.
  for (++i; i < lines.size(); ++i) {
    // The blank line before keeps a form named at the start of a line inside a paragraph from
    // matching, and the full stop in the opening keeps "Form 1040" from matching "Form 1040A."
    const bool opensParagraph = IsBlankLine(lines[i - 1]) && lines[i].rfind(opening, 0) == 0 &&
                                (lines[i].size() == opening.size() || lines[i][opening.size()] == ' ');
    if (!opensParagraph) continue;
    std::string paragraph;
    for (; i < lines.size() && !IsBlankLine(lines[i]); ++i)
      paragraph += (paragraph.empty() ? "" : " ") + Trimmed(lines[i]);
    return paragraph;
  }
  return {};
}

std::string TakesInWords(const FieldParam& f) {
  const std::string words(TypeInWords(f.typeCode));
  // A 12-character amount whose type lets the minus be typed.
  if (TakesALoss(f) && AllowedFor(f.typeCode).find('-') != std::string::npos)
    return "an amount, up to " + std::to_string(f.length) + " characters; a loss is typed with a minus";
  if (f.length == 1) return (f.typeCode.rfind("  X", 0) == 0 ? "one box: " : "one character: ") + words;
  const std::string n = std::to_string(f.length);
  // A minimum as long as the field means it must be filled completely: length 9 with minimum 9
  // reads "9 characters, required", while minimum 3 reads "3 to 9 characters".
  if (f.minLength >= f.length && f.length > 0) return words + ", " + n + " characters, required";
  if (f.minLength > 0) return words + ", " + std::to_string(f.minLength) + " to " + n + " characters";
  return words + ", up to " + n + " characters";
}

TextWindow FieldHelpWindow(const FieldParam& f, const FieldPlace& place, std::string_view guideParagraph) {
  TextWindow w;
  w.left = kLeft;
  w.width = kWidth;
  w.title = "Help";
  w.footer = "Any key returns to the field";
  const std::size_t width = static_cast<std::size_t>(w.InnerWidth());
  auto add = [&](std::string_view text, ColourPair colour) {
    for (std::string& line : WrapText(text, width)) w.rows.push_back({std::move(line), colour});
  };

  add(place.label.empty() ? "(no caption)" : place.label, colours::kBright);
  std::string where = FormAndCopy(place);
  if (place.cell != 0) where += ", screen " + std::to_string(place.screen) + " of " + std::to_string(place.screenCount);
  if (!place.line.empty()) where += ", line " + place.line;
  add(where, colours::kPlain);
  add("Takes " + TakesInWords(f) + ".", colours::kPlain);
  const std::string tag = Trimmed(f.xmitTag);
  add(tag.empty() ? "Not sent in the transmission file."
                  : "Sent in the transmission file as item " + tag + " when it is filled in.",
      colours::kPlain);
  if (!guideParagraph.empty()) {
    // Pushed directly, because WrapText gives no line at all for an empty text.
    w.rows.push_back({"", colours::kPlain});
    add(guideParagraph, colours::kNormal);
  }
  // Leaves room for the two borders within kMostHeight. The guide paragraph was added last, so its
  // end is what gets cut first.
  if (static_cast<int>(w.rows.size()) > kMostHeight - 2) w.rows.resize(kMostHeight - 2);
  // With height 8, a field on row 10 gets the window on rows 11 to 18. For a field on row 18 that
  // would pass row 22, so the window takes rows 10 to 17.
  w.height = static_cast<int>(w.rows.size()) + 2;
  // Below the field's row, or above it, so that the field stays in sight;
  // at the top when neither leaves room.
  if (f.row + w.height <= kLastRow)
    w.top = std::max(f.row + 1, kFirstRow);
  else if (f.row - w.height >= kFirstRow)
    w.top = f.row - w.height;
  else
    w.top = kFirstRow;
  return w;
}

SavedArea DrawFieldHelp(Program& p, int n) {
  const FieldParam& f = ReadFieldParam(p, n);
  const FieldPlace place = PlaceOfField(p.fieldParams, p.screens, n);
  // Read anew each time: the guide in the working folder is the one a
  // preparer may have printed, and a missing one only leaves its paragraph out.
  const std::string guide = ReadWholeFile(p.PathOf(kGuideFile)).value_or(std::string());
  return DrawTextWindow(p, FieldHelpWindow(f, place, GuideParagraph(guide, place.grid)));
}

void ShowFieldHelp(Program& p, int n) {
  // The saved area also holds the colour and cursor, so the edit from which F1 was pressed goes on
  // where it stood.
  const SavedArea under = DrawFieldHelp(p, n);
  WaitKey(p);
  under.Restore(p.screen());
}

}  // namespace vantrel
