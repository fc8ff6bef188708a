// EditField: one field of the open return edited on the screen that is
// shown, brought into its stored form and written back into the return file.
#pragma once

#include <string>
#include <string_view>

#include "core/get_entry.h"

namespace vantrel {

struct Program;
struct FieldParam;

// Whether a leading minus of the field's value is stored after the digits
// ("250-", a loss): the 12-character amounts of the " N" types, the width
// the checks read losses from.
bool TakesALoss(const FieldParam& f);

// The stored form of an edited value: blanks for an empty value; a leading
// minus of a 12-character " N" amount moved to the end; trailing blanks
// removed, then padded to the field's length.
std::string StoredForm(const FieldParam& p, std::string_view result, bool* minusMoved = nullptr);

// Edits field n of the open return at its place and stores the result;
// returns how the user left the field.  F1 there shows the help on it
// (field_help.h) and the edit goes on; F2 leaves it with kReview, stored
// first as whenever a field is left.
FieldExit EditField(Program& p, int n);

}  // namespace vantrel
