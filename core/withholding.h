// SumWithholding: the federal income tax withheld on a return's W-2, W-2G
// and W-2P statements, the one total the checks compare with the return's
// withholding line and Form 8453 prints.
#pragma once

#include <cstdint>

#include "core/return_fields.h"

namespace vantrel {

// The withheld amounts of W-2 copies 1 to 20, then W-2G copies 1 to 30, then
// W-2P copies 1 to 10 (a blank copy adds 0), added in a 32-bit running total
// rounded after each addition (forms/amounts.h).
std::int32_t SumWithholding(const ReturnFields& fields);

}  // namespace vantrel
