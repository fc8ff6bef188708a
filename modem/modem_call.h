// TransmitReturn, the modem call: the customer details, the modem on COM1 or
// COM2 set up, the host dialled until a connection stands, the login
// dialogue, the transmission file and the customer file sent by the block
// transfer, log off and hang up.  Every wait runs on the one-second tick and
// the clock, so a whole call can run in virtual time.
#pragma once

#include <string_view>

namespace vantrel {

struct Program;

// The call for transmission file `xmitName`.  Returns XmitSucceeded: true
// only when both transfers ended normally.  The customer file is gone when
// it returns, however the call ended.
bool TransmitReturn(Program& p, std::string_view xmitName);

// The short fixed delay between the "+" characters of the hang-up.
inline constexpr int kPlusDelayMs = 20;

}  // namespace vantrel
