// A transmission file of any bytes under the reader that splits it into
// records and items (the viewer's and the print engine's first step): it is
// either split whole or refused with the byte offset of its fault.
#include <cstdint>

#include "forms/xmit_record.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel;
  const std::string_view bytes = fuzz::AsText(data, size);
  const XmitFile file = SplitXmitFile(bytes);
  // The print engine's reader holds the file to its framing alone: it reads
  // every record the whole-structure reader takes, the same ones.
  XmitBytesInMemory source(bytes);
  XmitReader framing(source, XmitChecks::kFraming);
  for (const XmitRecord& r : file.records) {
    if (framing.Next() != XmitReader::Step::kRecord) __builtin_trap();
    if (framing.Record().offset != r.offset || framing.Record().text != r.text) __builtin_trap();
  }
  if (!file.ok) {
    if (file.faultOffset > size || file.fault.empty()) __builtin_trap();
    return 0;
  }
  std::size_t next = 0;
  for (const XmitRecord& r : file.records) {
    if (r.offset != next || r.text.empty() || r.text.back() != '#') __builtin_trap();
    next += r.text.size();
    if (r.IsSummary()) continue;
    for (const XmitItem& item : SplitItems(r)) {
      if (item.offset < r.offset || item.offset >= r.offset + r.text.size()) __builtin_trap();
      (void)TagNumber(item.tag);
    }
  }
  if (next != size) __builtin_trap();
  return 0;
}
