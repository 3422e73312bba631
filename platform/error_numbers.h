#pragma once

#include "platform/services.h"

// The DOS error codes that the programs can meet, by name. A failed read or write ends the
// program with one of them as its run-time error number and exit code.
namespace platform {

inline constexpr ErrorCode kAccessDenied = 5;   // a handle open in the wrong mode
inline constexpr ErrorCode kInvalidHandle = 6;  // a closed standard stream
inline constexpr ErrorCode kWriteFault = 29;
inline constexpr ErrorCode kReadFault = 30;
inline constexpr ErrorCode kGeneralFailure = 31;
inline constexpr ErrorCode kDiskFull = 101;  // also what a short write means

}  // namespace platform
