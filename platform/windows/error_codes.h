#pragma once

#include <cstdint>

#include "platform/services.h"

namespace platform {

enum class TransferDirection { kRead, kWrite };

// The DOS error code that stands for a failed ReadFile or WriteFile with this GetLastError
// value; never 0.
ErrorCode ErrorCodeOfWindowsError(std::uint32_t error, TransferDirection direction);

}  // namespace platform
