// Assembling the compiled data files from the screen sources and the form
// table: FORM.DAT's records (field numbers, screen names, byte positions) and
// SCREENS.DAT's pictures.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "forms/field_param.h"
#include "tools/vntdata/screen_source.h"

namespace vantrel::data {

// One use of a library screen by the form table: which form, which place in
// the form, how many fields copy 1 has there.
struct ScreenUse {
  int record;
  std::string key;   // form key
  std::string form;  // readable form name for messages
  int place;         // 1-based screen index within the form
  int fieldCount;    // 0 for a screen without fields
};

std::vector<ScreenUse> ScreenUses();

// A HEADER record of data/header.fields.
struct HeaderField {
  int number;
  int length;
  std::string label;
};

void ReadHeaderFields(const std::string& path, std::vector<HeaderField>& out,
                      Problems& problems);

using ScreenMap = std::map<int, const SourceScreen*>;

// Checks every screen of `screens` against its uses in the form table.  With
// `requireAll`, every screen the form table names must be present.
void CheckScreenUses(const ScreenMap& screens, bool requireAll, Problems& problems);

struct FormBytes {
  std::string form;
  int bytes = 0;
  bool complete = true;  // every screen of the form was available
};

struct CompiledData {
  std::vector<FieldParam> fields;    // field n at index n - 1
  std::vector<std::string> screens;  // record r at index r - 1, 1760 bytes each
  std::vector<FormBytes> formBytes;  // in form-table order
  int lastByte = 0;                  // last byte of the return file in use
};

// Builds FORM.DAT's records and SCREENS.DAT's pictures.  Fails (through
// `problems`) when a screen is missing, counts disagree, fields collide or the
// return file overflows.
void Compile(const ScreenMap& screens, const std::vector<HeaderField>& header,
             CompiledData& out, Problems& problems);

// Byte totals per form for the screens at hand (a partial data set is fine).
std::vector<FormBytes> CountFormBytes(const ScreenMap& screens);

}  // namespace vantrel::data
