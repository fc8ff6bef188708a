// Key scripts written as text, for tables of editor and menu cases:
// plain characters are typed as they stand; named keys stand in angle
// brackets: <Enter> <Esc> <BS> <Up> <Down> <Left> <Right> <PgUp> <PgDn> <Ins>
// <Del> <Home> <End> <F1>..<F10>; "{}" is the key that dismisses a message,
// after noting the message shown on row 24 in `messages`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/fakes.h"

namespace vantrel::testing {

void AddKeys(ScriptedKeyboard& kb, const Screen& screen, std::string_view script,
             std::vector<std::string>* messages = nullptr);

}  // namespace vantrel::testing
