// What the benchmarks share: the build's FORM.DAT and returns with every
// field filled.
#pragma once

#include "core/field_params.h"
#include "core/return_fields.h"

namespace vantrel::bench {

// The build's FORM.DAT, opened once.
const FieldParamFile& Table();

// Every field holds `digit` followed by blanks.
ReturnImage OneDigitReturn(char digit = '1');

// Every field holds `digit` over its whole width.
ReturnImage FullWidthReturn(char digit = '7');

}  // namespace vantrel::bench
