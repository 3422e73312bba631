/*
 * Checks the translation of errno values into DOS error codes. ErrorCodeOfErrno is tested as a
 * table over errno and transfer direction. ErrorCodeOfFailedTransfer also takes the descriptor, so
 * its test provokes real failures on /dev/null and passes on the errno they leave.
 */
#include "platform/linux/error_codes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

namespace {

using platform::TransferDirection;

struct ErrnoCase {
  int errnoValue;
  TransferDirection direction;
  platform::ErrorCode code;
};

TEST(ErrorCodeOfErrno, MapsEveryErrnoToANonZeroDosCode) {
  // EIO shows why the direction is needed: 29 for a write, 30 for a read. 31 also answers for
  // errno 0, so a failed transfer without a cause still yields an error.
  const ErrnoCase cases[] = {
      {ENOSPC, TransferDirection::kWrite, 101}, {EDQUOT, TransferDirection::kWrite, 101},
      {EFBIG, TransferDirection::kWrite, 101},  {EBADF, TransferDirection::kRead, 6},
      {EBADF, TransferDirection::kWrite, 6},    {EACCES, TransferDirection::kWrite, 5},
      {EPERM, TransferDirection::kRead, 5},     {EIO, TransferDirection::kWrite, 29},
      {EIO, TransferDirection::kRead, 30},      {EISDIR, TransferDirection::kRead, 31},
      {EPIPE, TransferDirection::kWrite, 31},   {EAGAIN, TransferDirection::kRead, 31},
      {0, TransferDirection::kWrite, 31},
  };
  for (const ErrnoCase& c : cases) {
    SCOPED_TRACE(c.errnoValue);
    EXPECT_EQ(platform::ErrorCodeOfErrno(c.errnoValue, c.direction), c.code);
  }
}

// EBADF from a handle that is open, but only for the other direction, is access denied; from a
// closed handle it stays an invalid handle.
TEST(ErrorCodeOfFailedTransfer, TellsAHandleOfTheWrongModeFromAClosedOne) {
  const int readOnly = open("/dev/null", O_RDONLY);
  const int writeOnly = open("/dev/null", O_WRONLY);
  ASSERT_GE(readOnly, 0);
  ASSERT_GE(writeOnly, 0);
  const char byte = 'x';
  char buffer = 0;
  // Nothing may come between this call and the check, which reads the errno it left.
  ASSERT_EQ(write(readOnly, &byte, 1), -1);
  EXPECT_EQ(platform::ErrorCodeOfFailedTransfer(readOnly, errno, TransferDirection::kWrite), 5);
  ASSERT_EQ(read(writeOnly, &buffer, 1), -1);
  EXPECT_EQ(platform::ErrorCodeOfFailedTransfer(writeOnly, errno, TransferDirection::kRead), 5);
  // The wrong mode changes the meaning of EBADF; ENOSPC stays 101 even on this read-only
  // descriptor.
  EXPECT_EQ(platform::ErrorCodeOfFailedTransfer(readOnly, ENOSPC, TransferDirection::kWrite), 101);
  close(readOnly);
  close(writeOnly);
  ASSERT_EQ(write(readOnly, &byte, 1), -1);
  EXPECT_EQ(platform::ErrorCodeOfFailedTransfer(readOnly, errno, TransferDirection::kWrite), 6);
}

}  // namespace
