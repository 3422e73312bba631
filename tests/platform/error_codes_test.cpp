#include "platform/linux/error_codes.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using platform::TransferDirection;

struct ErrnoCase {
  int errnoValue;
  TransferDirection direction;
  platform::ErrorCode code;
};

TEST(ErrorCodeOfErrno, MapsEveryErrnoToANonZeroDosCode) {
  const ErrnoCase cases[] = {
      {ENOSPC, TransferDirection::kWrite, 101}, {EDQUOT, TransferDirection::kWrite, 101},
      {EBADF, TransferDirection::kRead, 6},     {EBADF, TransferDirection::kWrite, 6},
      {EACCES, TransferDirection::kWrite, 5},   {EPERM, TransferDirection::kRead, 5},
      {EIO, TransferDirection::kWrite, 29},     {EIO, TransferDirection::kRead, 30},
      {EISDIR, TransferDirection::kRead, 31},   {EPIPE, TransferDirection::kWrite, 31},
      {EAGAIN, TransferDirection::kRead, 31},   {0, TransferDirection::kWrite, 31},
  };
  for (const ErrnoCase& c : cases) {
    SCOPED_TRACE(c.errnoValue);
    EXPECT_EQ(platform::ErrorCodeOfErrno(c.errnoValue, c.direction), c.code);
  }
}

}  // namespace
