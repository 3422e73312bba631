#pragma once

#include "platform/services.h"

namespace platform {

enum class TransferDirection { kRead, kWrite };

// The DOS error code that stands for a failed read(2) or write(2) with this errno; never 0.
ErrorCode ErrorCodeOfErrno(int errnoValue, TransferDirection direction);

// The DOS error code for a read(2) or write(2) on `handle` that failed with this errno. The
// system gives EBADF both for a closed handle and for one open in the other direction only; DOS
// tells them apart, an invalid handle (6) and access denied (5).
ErrorCode ErrorCodeOfFailedTransfer(int handle, int errnoValue, TransferDirection direction);

}  // namespace platform
