#include "platform/linux/error_codes.h"

#include <cerrno>

#include "platform/error_numbers.h"

namespace platform {

// The errno values that have a DOS counterpart:
//   ENOSPC, EDQUOT  101  disk full (also what a short write means)
//   EBADF             6  invalid handle (for example a closed standard stream)
//   EACCES, EPERM     5  access denied
//   EIO              29  write fault on a write, 30 read fault on a read
// Every other errno is 31, general failure.
ErrorCode ErrorCodeOfErrno(int errnoValue, TransferDirection direction) {
  switch (errnoValue) {
    case ENOSPC:
    case EDQUOT:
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

}  // namespace platform
