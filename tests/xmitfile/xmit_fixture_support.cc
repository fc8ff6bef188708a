// The in-memory return of the builder tests.  See xmit_fixture.h.
#include "tests/xmitfile/xmit_fixture.h"

#include "forms/xmit_record.h"
#include "tests/support/fixtures.h"
#include "xmitfile/item_list.h"

namespace vantrel::testing {

XmitFixture& XmitFixture::Set(int field, const std::string& text) {
  std::string padded = text;
  // The table gives the field's length, so a shorter text gains blanks at its end and a longer one
  // is cut to fit without any message.
  padded.resize(static_cast<std::size_t>(RealFieldTable().Read(field).length), ' ');
  image_.Write(field, padded);
  return *this;
}

XmitFixture& XmitFixture::Set(const XmitValues& values) {
  for (const auto& [field, text] : values) Set(field, text);
  return *this;
}

XmitBuild XmitFixture::Build(int formType, std::vector<std::string>* shown) const {
  XmitProgress progress;
  // The callback is set only when the caller asks for the progress texts. Each text is copied as
  // it arrives, so the list does not depend on the builder's own storage.
  if (shown) progress.show = [shown](std::string_view t) { shown->emplace_back(t); };
  return BuildXmitRecords(formType, image_, RealFieldTable(), progress);
}

std::vector<std::string> XmitFixture::Records(int formType) const {
  std::string bytes = Build(formType).bytes;
  XmitFile file = SplitXmitFile(bytes);
  std::vector<std::string> out;
  if (!file.ok) {
    // A malformed build comes back as a single line with the fault and its offset, so a test
    // comparing records fails with the cause in its output.
    out.push_back("malformed at " + std::to_string(file.faultOffset) + ": " + file.fault);
    return out;
  }
  for (const XmitRecord& r : file.records) out.emplace_back(r.text);
  return out;
}

std::string Head(const std::string& kindAndName, const std::string& copy, int page) {
  // The zeros hold the place of the length that Record has filled in. The page is one digit after
  // "PG0", so it must lie from 1 to 9.
  return "0000****[" + kindAndName + copy + "PG0" + std::to_string(page) + " " + kSsn + "]";
}

std::string RetHead(int formType, int page) {
  return "0000****[RET 1040  " + std::to_string(formType) + " PG0" + std::to_string(page) + " " +
         kSsn + (page == 1 ? " 8912 Z00000000000000100160190XXXXX0]" : " 8912 ]");
}

std::string Record(const std::string& head, const std::string& items) {
  // The length counts the whole record, its own four digits and the "#" included: "0045****[SCH A
  // 01PG01 123456789][010]250#" has 45 characters.
  std::string r = head + items + "#";
  FinishRecord(r);
  return r;
}

// The length is written out as 0227 because the parts have fixed widths: 35 characters up to the
// number, 120 blanks, 15 of counts, 12 of flags and zeros, 29 of deposit, 14 blanks and "]#". A
// deposit part of another size would make it wrong. Flags "10010" put 1 in the first place, 0 in
// the second and "010" in the third.
std::string Summary(int records, int w2s, int w2gs, int w2ps, int schedules, int forms,
                    const std::string& flags, const std::string& deposit) {
  // flags: HasW2, PageTwoBox, HasW2P, HasW2G, Has8283.
  return "0227****[SUM " + std::string(13, ' ') + kSsn + std::string(120, ' ') +
         Digits(records, 4) + Digits(w2s, 2) + Digits(w2gs, 2) + Digits(w2ps, 2) +
         Digits(schedules, 2) + Digits(forms, 3) + "000" + flags.substr(0, 1) + "00" +
         flags.substr(1, 1) + "0" + flags.substr(2, 3) + "0" + deposit + std::string(14, ' ') +
         "]#";
}

}  // namespace vantrel::testing
