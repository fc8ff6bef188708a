// Item labels from the data set.  See field_labels.h.
#include "tools/vntxmit/field_labels.h"

#include <map>

#include "forms/form_table.h"
#include "forms/page_table.h"
#include "forms/screen_image.h"
#include "platform/cp437.h"
#include "platform/read_file.h"

namespace vantrel::xmittool {
namespace {

// The screen record that shows field n of copy 1.
int ScreenOf(int n) {
  for (const FormCell& cell : FormTable()) {
    if (cell.kind != CellKind::kForm) continue;
    for (int s = 0; s < cell.screenCount; ++s) {
      const FormScreen& sc = cell.screens[static_cast<std::size_t>(s)];
      if (sc.first > 0 && n >= sc.first && n <= sc.last) return sc.record;
    }
  }
  for (const StatementKind& k : StatementKinds())
    if (n >= StatementFirstField(k, 1) && n <= StatementLastField(k, 1)) return k.screen;
  return 0;
}

// The page row a record was built from: for a return page the row of its
// form type, else the first form type whose table has the form and page.
const XmitPage* PageOf(const XmitRecord& r) {
  int firstType = 0, lastType = 2;
  if (r.Kind() == xmitrec::kRet) {
    char digit = r.Copy()[0];
    if (digit < '0' || digit > '2') return nullptr;
    firstType = lastType = digit - '0';
  }
  for (int type = firstType; type <= lastType; ++type)
    for (const XmitPage& p : TransmissionPages(type))
      if (p.kind == r.Kind() && p.name == r.FormName() && p.page == r.PageNumber()) return &p;
  return nullptr;
}

std::string_view Trim(std::string_view s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Text without its dot leaders: a run of two or more dots between words
// becomes one blank, and a run at the end goes.
std::string WithoutLeaders(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t j = i;
    while (j < s.size() && s[j] == '.') ++j;
    if (j - i >= 2) {
      while (!out.empty() && out.back() == ' ') out.pop_back();
      out += ' ';
      i = j;
      while (i < s.size() && s[i] == ' ') ++i;
    } else {
      out += s[i++];
    }
  }
  return std::string(Trim(out));
}

}  // namespace

bool FieldLabels::Load(const std::filesystem::path& dir) {
  fields_.clear();
  std::optional<std::string> form = ReadWholeFile(dir / "FORM.DAT", nullptr, formdat::kFileBound);
  std::optional<std::string> screens = ReadWholeFile(dir / "SCREENS.DAT", nullptr, screensdat::kFileBound);
  if (!form || !screens || form->size() < formdat::kRecordSize) return false;
  for (std::size_t at = 0; at + formdat::kRecordSize <= form->size(); at += formdat::kRecordSize)
    fields_.push_back(DecodeFieldParam(std::string_view(*form).substr(at, formdat::kRecordSize)));
  screenOf_.clear();
  for (std::size_t i = 0; i < fields_.size(); ++i) screenOf_.push_back(ScreenOf(static_cast<int>(i) + 1));
  screens_ = std::move(*screens);
  return true;
}

std::string FieldLabels::Label(int n) const {
  if (n < 1 || n > static_cast<int>(fields_.size())) return {};
  const FieldParam& f = fields_[static_cast<std::size_t>(n - 1)];
  const int record = screenOf_[static_cast<std::size_t>(n - 1)];
  const std::size_t base = static_cast<std::size_t>(record - 1) * screensdat::kRecordSize;
  if (record < 1 || f.row < 1 || f.row > static_cast<int>(screensdat::kLines) || f.col < 2 ||
      base + screensdat::kRecordSize > screens_.size())
    return {};
  const std::string_view line = std::string_view(screens_).substr(
      base + static_cast<std::size_t>(f.row - 1) * screensdat::kLineWidth, screensdat::kLineWidth);
  // The label starts after the nearest field to the left on the same row.
  int from = 1;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const FieldParam& g = fields_[i];
    if (screenOf_[i] == record && g.row == f.row && g.col < f.col && g.col + g.length + 1 > from)
      from = g.col + g.length + 1;
  }
  // The field stands in brackets: its "[" is at column col - 1.
  const int to = f.col - 2;
  if (to < from) return {};
  std::string_view text = line.substr(static_cast<std::size_t>(from - 1),
                                      static_cast<std::size_t>(to - from + 1));
  return Cp437ToUtf8(WithoutLeaders(Trim(text)));
}

std::vector<std::string> FieldLabels::ItemLabels(const XmitRecord& record,
                                                 const std::vector<XmitItem>& items) const {
  std::vector<std::string> labels(items.size());
  const XmitPage* page = Loaded() ? PageOf(record) : nullptr;
  if (!page) return labels;
  std::map<std::string, std::vector<int>, std::less<>> byTag;
  for (int n = page->first; n <= page->last && n <= static_cast<int>(fields_.size()); ++n) {
    std::string tag = fields_[static_cast<std::size_t>(n - 1)].xmitTag;
    while (!tag.empty() && tag.back() == ' ') tag.pop_back();
    byTag[tag].push_back(n);
  }
  std::map<std::string_view, std::size_t> seen;
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto it = byTag.find(items[i].tag);
    if (it == byTag.end()) continue;
    std::size_t k = seen[items[i].tag]++;
    labels[i] = Label(it->second[std::min(k, it->second.size() - 1)]);
  }
  return labels;
}

}  // namespace vantrel::xmittool
