#pragma once

#include "platform/services.h"

namespace platform {

enum class TransferDirection { kRead, kWrite };

// The DOS error code that stands for a failed read(2) or write(2) with this errno; never 0.
ErrorCode ErrorCodeOfErrno(int errnoValue, TransferDirection direction);

}  // namespace platform
