// The transmission-file builder: the page table of the form type, read row
// by row, each page through `WritePage`, then the summary record.  See
// build_xmit_file.h.
#include "xmitfile/build_xmit_file.h"

#include <span>
#include <vector>

#include "core/program.h"
#include "core/return_file.h"
#include "forms/page_table.h"
#include "forms/xmit_record.h"
#include "platform/replace_file.h"
#include "xmitfile/answer_rules.h"
#include "xmitfile/item_list.h"

namespace vantrel {
namespace {

using namespace xmitrec;

// Room for the file of a large return, so that it is not moved as it grows.
constexpr std::size_t kReserve = 1 << 17;

// The forms of the form types 0, 1 and 2, as messages name them.
constexpr std::string_view kFormTypeNames[] = {"Form 1040", "Form 1040A", "Form 1040EZ"};

class Builder {
 public:
  Builder(int formType, const ReturnFields& fields, const FieldParamFile& table,
          const XmitProgress& progress)
      : formType_(formType),
        fields_(fields),
        table_(table),
        progress_(progress),
        pages_(TransmissionPages(formType)),
        rf_(TransmissionReturnFields(formType)) {
    ssn_ = fields_.Read(rf_.keys.primarySsn).substr(0, kSsnWidth);
    ssn_.resize(kSsnWidth, ' ');
  }

  XmitBuild Run() {
    if (pages_.empty()) return {};
    if (rf_.plainColour && progress_.plainColour) progress_.plainColour();
    // Form 4684 is taken before anything else: the first page of the return
    // says whether its page 1 is there.  Its records wait for their place.
    held_.resize(pages_.size());
    for (std::size_t i = 0; i < pages_.size(); ++i)
      if (pages_[i].order == PageOrder::kHeldBack && WritePage(pages_[i], 0, 1, held_[i]) &&
          pages_[i].page == 1)
        has4684Page1_ = true;
    out_.reserve(kReserve);
    for (std::size_t i = 0; i < pages_.size(); ++i) {
      const XmitPage& row = pages_[i];
      switch (row.order) {
        case PageOrder::kReturn:
          Show(row.progress, row.pad);
          ReturnPage(row);
          break;
        case PageOrder::kFirst: {
          std::size_t end = i + 1;
          while (end < pages_.size() && pages_[end].order == PageOrder::kFollows) ++end;
          Show(row.progress, row.pad);
          FormSlots(pages_.subspan(i, end - i));
          i = end - 1;
          break;
        }
        case PageOrder::kFollows:  // a page 2 whose page 1 row is missing
        case PageOrder::kIndependent:
          Show(row.progress, row.pad);
          WritePage(row, 0, 1);
          break;
        case PageOrder::kHeldBack:
          out_ += held_[i];
          break;
        case PageOrder::kStatement:
          Statements(row);
          break;
      }
    }
    out_ += SummaryRecord(totals_, ssn_, deposit_);
    return {std::move(out_), totals_};
  }

 private:
  void Show(std::string_view text, int pad) {
    if (text.empty() || !progress_.show) return;
    std::string s(text);
    s.append(static_cast<std::size_t>(pad), ' ');
    progress_.show(s);
  }

  // The head of a schedule or form record up to its items, appended.
  void FormHead(std::string& out, const XmitPage& row, int copy) const {
    out.append(kUnpatchedLength).append(kStarsText).append(1, kTagOpen);
    out.append(row.kind).append(1, ' ').append(row.name);
    out.append(Digits(copy, kCopyWidth)).append("PG").append(Digits(row.page, 2)).append(1, ' ');
    out.append(ssn_).append(kPageEnd);
  }

  void ReturnHead(std::string& out, const XmitPage& row) const {
    out.append(kUnpatchedLength).append(kStarsText).append(1, kTagOpen);
    out.append(kRet).append(1, ' ').append(kRetFormName);
    out.append(std::to_string(formType_)).append(" PG").append(Digits(row.page, 2)).append(1, ' ');
    out.append(ssn_).append(row.page == 1 ? kRetPage1End : kRetPage2End);
  }

  // Ends the record that began at `start` of `out`: the items, "#", and
  // `FinishRecord`.
  void EndRecord(std::string& out, std::size_t start) const {
    if (inViews_)
      JoinItems(views_, out);
    else
      JoinItems(list_, out);
    out += kRecordEnd;
    FinishRecord(out, start);
  }

  // Collects the items of a page moved `shift` fields on, with its rule.  A
  // page without a rule is read in place when it can be.
  void Collect(const XmitPage& row, int shift) {
    inViews_ = row.rule == PageRule::kNone &&
               CollectItemViews(views_, fields_, table_, row.first + shift, row.last + shift);
    if (inViews_) {
      SortItems(views_);
      return;
    }
    CollectItems(list_, fields_, table_, row.first + shift, row.last + shift);
    switch (row.rule) {
      case PageRule::kNone:
        break;
      case PageRule::kNames:
        AddNameItems(list_, fields_, rf_, has4684Page1_);
        break;
      case PageRule::kNames1040EZ:
        AddNameItems(list_, fields_, rf_, false);
        remembered750_ = Add1040EZPage1Items(list_, fields_, rf_);
        break;
      case PageRule::kPage2Of1040A:
        Add1040APage2Items(list_, fields_);
        break;
      case PageRule::kPage2Of1040EZ:
        Add1040EZPage2Items(list_, fields_, rf_, remembered750_);
        break;
      case PageRule::kScheduleCAnswers:
        ScheduleCAnswers(list_);
        break;
      case PageRule::kForm2119Answers:
        Form2119Answers(list_);
        break;
    }
    SortItems(list_);
  }

  void Count(const XmitPage& row) {
    ++totals_.Records;
    switch (row.tally) {
      case Tally::kNone:
        break;
      case Tally::kSchedule:
        ++totals_.Schedules;
        break;
      case Tally::kForm:
        ++totals_.Forms;
        break;
      case Tally::kForm8283:
        ++totals_.Forms;
        totals_.Has8283 = 1;
        break;
      case Tally::kW2s:
        ++totals_.W2s;
        ++totals_.Forms;
        totals_.HasW2 = 1;
        break;
      case Tally::kW2Gs:
        ++totals_.W2Gs;
        ++totals_.Forms;
        totals_.HasW2G = 1;
        break;
      case Tally::kW2Ps:
        ++totals_.W2Ps;
        ++totals_.Forms;
        totals_.HasW2P = 1;
        break;
    }
  }

  // `WritePage`: appends the record of a schedule or form page to `out` and
  // counts it; false, with nothing written or counted, when the page has no
  // items.
  bool WritePage(const XmitPage& row, int shift, int copy, std::string& out) {
    Collect(row, shift);
    if (inViews_ ? views_.empty() : list_.entries.empty()) return false;
    const std::size_t start = out.size();
    FormHead(out, row, copy);
    EndRecord(out, start);
    Count(row);
    return true;
  }
  bool WritePage(const XmitPage& row, int shift, int copy) { return WritePage(row, shift, copy, out_); }

  // A page of the return itself: always written, items or not.
  void ReturnPage(const XmitPage& row) {
    Collect(row, 0);
    const std::size_t start = out_.size();
    ReturnHead(out_, row);
    EndRecord(out_, start);
    Count(row);
    if (row.page == 2) {
      for (int box : rf_.boxes)
        if (box > 0 && fields_.Read(box) == "X") totals_.PageTwoBox = 1;
      for (std::size_t k = 0; k < deposit_.size(); ++k) deposit_[k] = fields_.Read(rf_.keys.deposit[k]);
    }
  }

  // Every slot of a form: page 1, and its later pages when page 1 gave a
  // record, all under the running copy number.
  void FormSlots(std::span<const XmitPage> rows) {
    const XmitPage& first = rows.front();
    int written = 0;
    for (int slot = 1; slot <= first.slots; ++slot) {
      const int shift = first.distance * (slot - 1);
      if (!WritePage(first, shift, written + 1)) continue;
      ++written;
      for (const XmitPage& later : rows.subspan(1)) WritePage(later, shift, written);
    }
  }

  // The W-2, W-2G or W-2P slots, each with its progress text.
  void Statements(const XmitPage& row) {
    int written = 0;
    for (int slot = 1; slot <= row.slots; ++slot) {
      Show(std::string(row.progress) + std::to_string(slot), row.pad);
      if (WritePage(row, row.distance * (slot - 1), written + 1)) ++written;
    }
  }

  const int formType_;
  const ReturnFields& fields_;
  const FieldParamFile& table_;
  const XmitProgress& progress_;
  const std::span<const XmitPage> pages_;
  const XmitReturnFields& rf_;
  std::string ssn_;
  std::vector<std::string> held_;  // Form 4684 records, by their row
  bool has4684Page1_ = false;
  std::string remembered750_;
  ItemList list_;
  std::vector<XmitItemView> views_;
  bool inViews_ = false;  // the page's items are in views_, not list_
  XmitTotals totals_;
  DepositTexts deposit_;
  std::string out_;
};

}  // namespace

XmitBuild BuildXmitRecords(int formType, const ReturnFields& fields, const FieldParamFile& table,
                           const XmitProgress& progress) {
  return Builder(formType, fields, table, progress).Run();
}

std::string FormTypeMismatch(int formType, const ReturnFields& fields) {
  if (formType < 0 || formType >= static_cast<int>(std::size(kFormTypeNames))) return {};
  auto hasSsn = [&](int type) {
    const std::string ssn = fields.Read(KeyFieldsOf(type).primarySsn);
    return ssn.find_first_not_of(' ') != std::string::npos;
  };
  if (hasSsn(formType)) return {};
  std::string why = "the return holds no primary SSN on " + std::string(kFormTypeNames[formType]) +
                    " (form type " + std::to_string(formType) + ")";
  for (int other = 0; other < static_cast<int>(std::size(kFormTypeNames)); ++other)
    if (other != formType && hasSsn(other))
      return why + "; it seems to hold " + std::string(kFormTypeNames[other]) + ": build it with form type " +
             std::to_string(other);
  return why + ", nor on any other form: enter the return first";
}

bool BuildXmitFile(int formType, const ReturnFields& fields, const FieldParamFile& table,
                   const std::filesystem::path& out, const XmitProgress& progress,
                   std::string* reason, FileSystem& files) {
  // A file without the taxpayer's SSN names nobody: nothing is written.
  if (std::string mismatch = FormTypeMismatch(formType, fields); !mismatch.empty()) {
    if (reason) *reason = mismatch;
    return false;
  }
  XmitBuild build = BuildXmitRecords(formType, fields, table, progress);
  if (build.bytes.empty()) {
    if (reason) *reason = "form type " + std::to_string(formType) + " is not 0, 1 or 2";
    return false;
  }
  return ReplaceFile(files, out, build.bytes, reason);
}

bool BuildXmitFile(Program& p, int formType, std::string* reason) {
  ReturnImage image(p.fieldParams);
  image.LoadFrom(p.channel);
  XmitProgress progress;
  progress.plainColour = [&p] { Colour(p, colours::kPlain); };
  progress.show = [&p](std::string_view text) {
    PrintAt(p, 23, 1, text);
    p.screen().NewLine();
    // The texts are shown as they come, like the rest of the program's output.
    p.io.display.Present(p.io.screen);
  };
  return BuildXmitFile(formType, image, p.fieldParams, p.PathOf(XmitFileName(CurrentReturn(p))),
                       progress, reason, p.io.files);
}

std::string XmitFileName(std::string_view returnName) {
  return RelatedName(returnName, kXmitSuffix);
}

}  // namespace vantrel
