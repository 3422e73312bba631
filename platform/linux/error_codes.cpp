#include "platform/linux/error_codes.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/error_numbers.h"

namespace platform {

// The errno values that have a DOS counterpart take it; an EIO is a fault of the transfer that
// met it. A file that reached its size limit (EFBIG, when SIGXFSZ does not end the program) took
// no more, as a full disk does. Every other errno is a general failure.
ErrorCode ErrorCodeOfErrno(int errnoValue, TransferDirection direction) {
  switch (errnoValue) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    case EBADF:
      return kInvalidHandle;
    case EACCES:
    case EPERM:
      return kAccessDenied;
    case EIO:
      return direction == TransferDirection::kWrite ? kWriteFault : kReadFault;
    default:
      return kGeneralFailure;
  }
}

ErrorCode ErrorCodeOfFailedTransfer(int handle, int errnoValue, TransferDirection direction) {
  if (errnoValue == EBADF && fcntl(handle, F_GETFL) != -1) return kAccessDenied;
  return ErrorCodeOfErrno(errnoValue, direction);
}

}  // namespace platform
