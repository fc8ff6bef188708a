// FORM.DAT access and the form list.  See field_params.h.
#include "core/field_params.h"

#include <optional>

#include "forms/form_table.h"
#include "platform/read_file.h"

#include <fstream>
#include <iterator>

#include "core/program.h"
#include "forms/return_layout.h"
#include "core/startup_fault.h"

namespace vantrel {
namespace {

// Holds the whole field-parameter file in memory after checking it record by record, and answers
// reads by field number from that copy. LoadFormList then walks the records in file order and
// turns each run of records sharing a form key into one grid entry. Open has to succeed first:
// with no records the form list comes out empty.
constexpr int kFormListCells = 35;

bool IsHeader(const FieldParam& p) {
  return p.screenName.compare(0, formdat::kHeaderName.size(), formdat::kHeaderName) == 0;
}

// The form key: the screen name up to the first "S" at or after its third
// character; npos when there is none.
std::size_t KeyEnd(const std::string& screenName) {
  // The search starts at index 2, so an S in the first two characters stays in the key: "SES1"
  // gives 2 and the key "SE".
  return screenName.size() < 3 ? std::string::npos : screenName.find('S', 2);
}

}  // namespace

void FieldParamFile::Open(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  std::string reason;
  const std::optional<std::string> file = ReadWholeFile(path, &reason, formdat::kFileBound);
  if (!file) throw StartupFault(name + ": cannot be opened: " + reason + ".");
  const std::string& bytes = *file;
  if (bytes.empty()) throw StartupFault(name + ": the field-parameter file is empty.");
  if (bytes.size() % formdat::kRecordSize != 0)
    throw StartupFault(name + ": the file is truncated (" + std::to_string(bytes.size()) +
                       " bytes is not a whole number of 43-byte records).");
  std::vector<FieldParam> records;
  records.reserve(bytes.size() / formdat::kRecordSize);
  for (std::size_t at = 0; at < bytes.size(); at += formdat::kRecordSize)
    records.push_back(DecodeFieldParam(std::string_view(bytes).substr(at, formdat::kRecordSize)));
  for (std::size_t i = 0; i < records.size(); ++i) {
    const FieldParam& r = records[i];
    const std::string where = name + ": record " + std::to_string(i + 1);
    // LoadFormList relies on this check: it cuts the key at KeyEnd without testing for npos again.
    if (!IsHeader(r) && KeyEnd(r.screenName) == std::string::npos)
      throw StartupFault(where + " has no form key: its screen name \"" + PrintableExcerpt(r.screenName) +
                         "\" holds no S from its third character on.");
    // Positions count from 1, so a one-byte field at 66975 still fits. A length of 0 skips the
    // range checks.
    if (r.length < 0 || (r.length > 0 && (r.position < 1 ||
                                          r.position + r.length - 1 >
                                              static_cast<int>(returnfile::kFileSize))))
      throw StartupFault(where + " places its field outside the 66975 bytes of a return file.");
    if (!IsHeader(r) && r.length > 0 &&
        (r.row < 1 || r.row > 25 || r.col < 1 || r.col + r.length - 1 > 80))
      throw StartupFault(where + " places its field outside the 80 x 25 screen.");
  }
  // Replaced only once every record has passed, so a throw above leaves the earlier table in
  // place.
  records_ = std::move(records);
}

void FieldParamFile::Close() { records_.clear(); }

const FieldParam& FieldParamFile::Read(int n) const {
  if (n < 1 || n > RecordCount()) return empty_;
  // The reference points into records_, so it must not be kept across Open or Close.
  return records_[static_cast<std::size_t>(n - 1)];
}

const FieldParam& ReadFieldParam(const Program& p, int n) { return p.fieldParams.Read(n); }

void OpenFieldParams(Program& p) { p.fieldParams.Open(p.PathOf("FORM.DAT")); }


void LoadFormList(Program& p) {
  ProgramState& st = p.st;
  std::string previous;
  int counter = 1;
  const int records = p.fieldParams.RecordCount();
  for (int i = 1; i <= records; ++i) {
    PrintAt(p, 25, 1, std::to_string(i));
    const FieldParam& r = p.fieldParams.Read(i);
    if (IsHeader(r)) continue;
    std::string key = r.screenName.substr(0, KeyEnd(r.screenName));
    // Only the preceding key is compared, so a form's records must stand together; a second run of
    // them would add a second entry.
    if (key == previous) continue;
    previous = key;
    std::string entry = FormListEntry(r.screenName, key);
    // Tested before the store, so counter never indexes past cell 35.
    if (entry.size() > 16 || counter > kFormListCells)
      throw StartupFault("FORM.DAT: record " + std::to_string(i) + " starts form \"" + PrintableExcerpt(key) +
                         "\", but the form grid has room for 35 entries of 16 characters.");
    st.FormList[counter] = entry;
    ++counter;
  }
  st.FormCount = counter - 1;
  // Fills up the last row of five: 33 forms give 5 - 3 = 2 pads, and the outer % 5 turns 5 into 0
  // when the row is already full.
  st.FormPad = (5 - st.FormCount % 5) % 5;
  if (st.FormCount + st.FormPad > kFormListCells)
    throw StartupFault("FORM.DAT lists " + std::to_string(st.FormCount) +
                       " forms; with padding the form grid has room for 35 cells.");
  for (int k = st.FormCount + 1; k <= st.FormCount + st.FormPad; ++k)
    st.FormList[k] = "NOT USED        ";
}

}  // namespace vantrel
