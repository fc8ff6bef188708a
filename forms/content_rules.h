// What may be typed into a field: the allowed characters of each type code,
// and the same said in words for the help on a field.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// The allowed-character text of a FORM.DAT type code.  The first two
// characters are tested against the two-character table, then the first three
// against the three-character table; a later match replaces an earlier one,
// and a code that matches nothing allows nothing.
std::string AllowedFor(std::string_view typeCode);

// What a field of the type code takes, in words for the user ("digits
// only", "X or blank"), from the same table.
std::string_view TypeInWords(std::string_view typeCode);

}  // namespace vantrel
