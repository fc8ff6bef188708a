// The summary record.  See xmit_totals.h and forms/xmit_record.h.
#include "xmitfile/xmit_totals.h"

#include "forms/page_table.h"
#include "forms/xmit_record.h"
#include "xmitfile/item_list.h"

namespace vantrel {
namespace {

std::string Fit(std::string_view text, std::size_t width) {
  // The explicit length 2 keeps the NUL in the set; built from the bare literal, the view would
  // stop after the space and stored NULs would not be trimmed.
  constexpr std::string_view kBlank(" \0", 2);
  std::size_t b = text.find_first_not_of(kBlank);
  std::size_t e = text.find_last_not_of(kBlank);
  // Blank or empty text has no first position and becomes all spaces; " 12 " at width 4 becomes
  // "12" and two spaces.
  std::string s = b == std::string_view::npos ? std::string() : std::string(text.substr(b, e - b + 1));
  s.resize(width, ' ');
  return s;
}

char Flag(int f) { return f ? '1' : '0'; }

}  // namespace

std::string SummaryRecord(const XmitTotals& t, std::string_view ssn, const DepositTexts& deposit) {
  using namespace xmitrec;
  std::string r(kSummarySize, ' ');
  // Overwrites as many characters as it inserts, so the record keeps its size only while the text
  // ends within it.
  auto put = [&r](std::size_t at, std::string_view text) { r.replace(at, text.size(), text); };
  put(kLength, kSummaryLength);
  put(kStars, kStarsText);
  put(kSumTag, kSumTagText);
  std::string s(ssn.substr(0, std::min(ssn.size(), kSsnWidth)));
  s.resize(kSsnWidth, ' ');
  put(kSumSsn, s);
  // Records counts page records only, so one is added for this summary: 7 pages give 8.
  put(kSumRecords, Digits(t.Records + 1, kSumRecordsWidth));
  put(kSumW2s, Digits(t.W2s, kSumW2sWidth));
  put(kSumW2Gs, Digits(t.W2Gs, kSumW2GsWidth));
  put(kSumW2Ps, Digits(t.W2Ps, kSumW2PsWidth));
  put(kSumSchedules, Digits(t.Schedules, kSumSchedulesWidth));
  put(kSumForms, Digits(t.Forms, kSumFormsWidth));
  put(kSumZeros1, kSumZeros1Text);
  r[kSumHasW2] = Flag(t.HasW2);
  put(kSumZeros2, kSumZeros2Text);
  r[kSumPageTwoBox] = Flag(t.PageTwoBox);
  r[kSumZero3] = '0';
  r[kSumHasW2P] = Flag(t.HasW2P);
  r[kSumHasW2G] = Flag(t.HasW2G);
  r[kSumHas8283] = Flag(t.Has8283);
  r[kSumZero4] = '0';
  constexpr std::array<std::size_t, 5> at = {kSumRouting, kSumAccount, kSumSource,
                                             kSumAccountType, kSumOwnership};
  // Positions, widths and deposit texts are paired by index, so all three must keep the same
  // order.
  for (std::size_t i = 0; i < at.size(); ++i)
    put(at[i], Fit(deposit[i], static_cast<std::size_t>(kDepositWidths[i])));
  put(kSumEnd, kSumEndText);
  return r;
}

}  // namespace vantrel
