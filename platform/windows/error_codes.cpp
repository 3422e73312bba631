#include "platform/windows/error_codes.h"

#include <windows.h>

#include "platform/error_numbers.h"

namespace platform {

// The errors that have a DOS counterpart take it, the same as on Linux: a full disk or a file at
// its size limit took no more, a handle that is not open is invalid, one open the other way
// denies access, and a fault of the device is one of the transfer that met it. Every other error,
// a pipe that nobody reads among them, is a general failure.
ErrorCode ErrorCodeOfWindowsError(std::uint32_t error, TransferDirection direction) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
      return kDiskFull;
    case ERROR_INVALID_HANDLE:
      return kInvalidHandle;
    case ERROR_ACCESS_DENIED:
      return kAccessDenied;
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_IO_DEVICE:
      return direction == TransferDirection::kWrite ? kWriteFault : kReadFault;
    default:
      return kGeneralFailure;
  }
}

}  // namespace platform
