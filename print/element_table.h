// The element table of the print engine: the tagged values of the current
// transmission record ("[060]" and "JOHN<DOE"), each used at most once while
// the record's screens are filled.  One table serves the whole job and is
// refilled for every record.
#pragma once

#include <string_view>

#include "platform/one_based.h"

namespace vantrel::print {

inline constexpr int kMaxElements = 275;

struct Element {
  std::string_view tag;    // "[" through "]", brackets included
  std::string_view value;  // up to the next "[" or the record's end; may be empty
  bool consumed = false;
};

// Entries 1 to count; the views point into the record the table was filled
// from, so they are valid while that record is current.
struct ElementTable {
  OneBased<Element, kMaxElements> entries;
  int count = 0;

  // The first entry, from 1 to count, whose tag equals `tag` and that has not
  // been used yet; 0 when there is none.
  int FindUnused(std::string_view tag) const;
  // The first entry with the tag, used or not; 0 when there is none.
  int FindAny(std::string_view tag) const;
};

enum class ParseResult {
  kOk,
  kNoElement,    // no "[" from the scan start on
  kUnclosedTag,  // a "[" whose "]" does not come before the next "[" or the end
};

// `ParseElements`: fills the table from `record` (the record without its
// closing "#"), scanning from character `start` (counted from 1).  A value
// runs to the next "[" or to the end of the record; an element followed
// directly by another ("[920][930]5") gets an empty value and the next one
// is an element of its own (the items as forms/xmit_record.h reads them).
// At most 275 entries are filled; the rest of the record is then not read.
ParseResult ParseElements(std::string_view record, int start, ElementTable& table);

}  // namespace vantrel::print
