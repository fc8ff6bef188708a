// The added items and answer rules of particular pages.  See answer_rules.h.
#include "xmitfile/answer_rules.h"

#include <array>
#include <string_view>

#include "core/return_file.h"

namespace vantrel {
namespace {

// Adjusts a page's item list in place, by appending derived items or by rewriting answers. An
// entry carries a tag number, which decides its sort place, and a text such as "[150]Y", which has
// its own bracketed tag; some rules here let the two differ. Add1040EZPage1Items returns a value
// that Add1040EZPage2Items takes as `remembered`, so page 1 has to be handled first.
struct Rewrite {
  int tag;
  std::string_view text;
  int newTag;
  std::string_view newText;
};

// Schedule C answers: the tag number moves with the text, so the sort places
// the answer at its new tag.
// clang-format off
constexpr std::array<Rewrite, 8> kScheduleC = {{
  {150, "[150]Y", 150, "[150]X"},
  {150, "[150]N", 157, "[157]X"},
  {163, "[163]Y", 163, "[163]X"},
  {163, "[163]N", 167, "[167]X"},
  {177, "[177]Y", 177, "[177]X"},
  {177, "[177]N", 183, "[183]X"},
  {720, "[720]A", 720, "[720]X"},
  {720, "[720]S", 730, "[730]X"},
}};

// Form 2119 answers: only the text changes; the item keeps the sort place of
// the question it answers.
struct TextRewrite {
  std::string_view text;
  std::string_view newText;
};
// Tag 140 has three answers instead of two: Y stays at 140, S goes to 150 and B to 160, each as an
// X.
constexpr std::array<TextRewrite, 17> kForm2119 = {{
  {"[032]Y", "[032]X"}, {"[032]N", "[034]X"},
  {"[040]Y", "[040]X"}, {"[040]N", "[050]X"},
  {"[060]Y", "[060]X"}, {"[060]N", "[070]X"},
  {"[080]Y", "[080]X"}, {"[080]N", "[090]X"},
  {"[100]Y", "[100]X"}, {"[100]N", "[110]X"},
  {"[120]Y", "[120]X"}, {"[120]N", "[130]X"},
  {"[140]Y", "[140]X"}, {"[140]S", "[150]X"},
  {"[140]B", "[160]X"},
  {"[210]Y", "[210]X"}, {"[210]N", "[220]X"},
}};
// clang-format on

std::string Stripped(const ReturnFields& fields, int n) { return StripTrailing(fields.Read(n)); }

bool Blank(const ReturnFields& fields, int n) { return Stripped(fields, n).empty(); }

}  // namespace

// The name parts are joined with "<", and the suffix only when there is one: JOHN, DOE and JR give
// "[060]JOHN<DOE<JR".
void AddNameItems(ItemList& list, const ReturnFields& fields, const XmitReturnFields& rf,
                  bool has4684Page1) {
  std::string name = "[060]" + Stripped(fields, rf.keys.firstNames) + "<" + Stripped(fields, rf.keys.lastName);
  std::string suffix = Stripped(fields, rf.keys.suffix);
  if (!suffix.empty()) name += "<" + suffix;
  AddItem(list, 60, std::move(name));
  if (has4684Page1) AddItem(list, 460, "[460]F4684");
  // Exactly four characters, cut or padded with blanks: "MILLER" gives "MILL" and "LI" gives "LI"
  // with two blanks.
  std::string lastName = fields.Read(rf.keys.lastName).substr(0, 4);
  lastName.resize(4, ' ');
  AddItem(list, 50, "[050]" + lastName);
}

std::string Add1040EZPage1Items(ItemList& list, const ReturnFields& fields,
                                const XmitReturnFields& rf) {
  AddItem(list, 130, "[130]1");
  std::string remembered;
  // The count is fixed before the loop, so the 600 items appended below are not scanned.
  const std::size_t present = list.entries.size();
  for (std::size_t i = 0; i < present; ++i) {
    if (list.entries[i].tagNumber != 750) continue;
    // Copied into a string of its own because it outlives the entry's storage. If several entries
    // have tag 750 the last one is returned; if none has, the result is empty.
    remembered = std::string(list.entries[i].Value());
    AddItem(list, 600, "[600]" + remembered);
  }
  // A blank box gives 160, 167 and 360; a filled one gives only 167 and 360, with zeros.
  if (Blank(fields, rf.claimedBox)) {
    AddItem(list, 160, "[160]X");
    AddItem(list, 167, "[167]1");
    AddItem(list, 360, "[360]01");
  } else {
    AddItem(list, 167, "[167]0");
    AddItem(list, 360, "[360]00");
  }
  return remembered;
}

void Add1040APage2Items(ItemList& list, const ReturnFields& fields) {
  AddItem(list, 920, "[920]" + Stripped(fields, 244));
}

void Add1040EZPage2Items(ItemList& list, const ReturnFields& fields,
                         const XmitReturnFields& rf, const std::string& remembered) {
  AddItem(list, 770, "[770]" + remembered);
  const bool claimedBlank = Blank(fields, rf.claimedBox);
  // Counted after the 770 item went in, so that one is scanned too, but it matches no case.
  const std::size_t present = list.entries.size();
  for (std::size_t i = 0; i < present; ++i) {
    // Copies: an AddItem may move the vector's storage.
    const int tag = list.entries[i].tagNumber;
    const std::string v(list.entries[i].Value());
    switch (tag) {
      case 789:
        // With the box filled, the 789 item keeps its own text and no 810 item is added.
        if (claimedBlank) {
          // The standard amount goes under the host's tag 798; the item keeps
          // the sort place of the collected 789.
          list.entries[i].text = "[798]3100";
          AddItem(list, 810, "[810]2000");
        }
        break;
      case 860:
        // One 860 value is repeated under four more tags, and the 860 item itself stays.
        AddItem(list, 920, "[920]" + v);
        AddItem(list, 1030, "[1030]" + v);
        AddItem(list, 1130, "[1130]" + v);
        AddItem(list, 1134, "[1134]" + v);
        break;
      case 1160:
        AddItem(list, 1250, "[1250]" + v);
        break;
      case 1260:
        AddItem(list, 1270, "[1270]" + v);
        break;
      default:
        break;
    }
  }
}

void ScheduleCAnswers(ItemList& list) {
  // Tag number and whole text must both match: "[163]N" under 163 becomes "[167]X" under 167,
  // while any other text is left alone.
  for (XmitItemEntry& e : list.entries)
    for (const Rewrite& r : kScheduleC)
      if (e.tagNumber == r.tag && e.text == r.text) {
        e.tagNumber = r.newTag;
        e.text = std::string(r.newText);
        break;
      }
}

void Form2119Answers(ItemList& list) {
  for (XmitItemEntry& e : list.entries)
    for (const TextRewrite& r : kForm2119)
      if (e.text == r.text) {
        e.text = std::string(r.newText);
        break;
      }
}

}  // namespace vantrel
