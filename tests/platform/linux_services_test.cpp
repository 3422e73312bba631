/*
 * Runs platform::LinuxServices against the real system: pipes, devices, the process environment
 * and the clock. The command-line tests build services from an argv of their own through
 * ArgumentsOf, while the others share the LinuxStreams fixture, whose services see a program name
 * and no arguments. Descriptors and environment variables belong to the whole process, so the
 * tests that open or set them undo that at their end.
 */
#include "platform/linux/linux_services.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The arguments that the services make of this argv, copied out before argv goes away.
std::vector<std::string> ArgumentsOf(std::vector<std::string> argv) {
  // Points into the strings of argv, which must stay unchanged while the services are in use.
  // There is no null pointer at the end, so the count alone bounds the array.
  std::vector<char*> pointers;
  for (std::string& word : argv) pointers.push_back(word.data());
  const platform::LinuxServices services(static_cast<int>(pointers.size()), pointers.data());
  std::vector<std::string> arguments;
  for (std::size_t i = 1; i <= services.ArgumentCount(); ++i) {
    arguments.emplace_back(services.Argument(i));
  }
  // Arguments are numbered from 1. Index 0 gives an empty text, not the program name, and so does
  // the index just past the last.
  EXPECT_EQ(services.Argument(0), "");
  EXPECT_EQ(services.Argument(services.ArgumentCount() + 1), "");
  return arguments;
}

struct CommandLineCase {
  std::vector<std::string> argv;
  std::vector<std::string> arguments;
};

TEST(LinuxServices, SplitsTheJoinedArgumentsAsACommandTail) {
  // Blanks split words inside one argument as well as between arguments, and empty ones vanish: "
  // 12\t", "", "345 6 " gives the three words 12, 345 and 6.
  const CommandLineCase cases[] = {
      {{"numwords"}, {}},
      {{"numwords", "1234"}, {"1234"}},
      {{"numwords", "12", "345"}, {"12", "345"}},
      {{"numwords", " 12\t", "", "345 6 "}, {"12", "345", "6"}},
      {{"numwords", "", "  "}, {}},
  };
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(c.argv.size());
    EXPECT_EQ(ArgumentsOf(c.argv), c.arguments);
  }
}

TEST(LinuxServices, TakesAnyNumberOfArguments) {
  // The first of the 301 words stands for the program name, which leaves 300 arguments.
  const std::vector<std::string> argv(301, "7");
  EXPECT_EQ(ArgumentsOf(argv), std::vector<std::string>(300, "7"));
}

// The order of the members matters: argv_ points to program_, and services_ is built from argv_,
// so each must be initialized before the next.
class LinuxStreams : public ::testing::Test {
 protected:
  char program_[9] = "numwords";
  char* argv_[1] = {program_};
  platform::LinuxServices services_{1, argv_};
};

// Owns both ends of a pipe: ends[0] reads, ends[1] writes, and -1 marks an end that is already
// closed.
struct Pipe {
  Pipe() { EXPECT_EQ(pipe(ends), 0); }
  ~Pipe() {
    for (int end : ends) {
      if (end >= 0) close(end);
    }
  }
  void Close(int which) {
    close(ends[which]);
    // Without this the destructor would close the number again, which by then may belong to
    // another open file.
    ends[which] = -1;
  }
  int ends[2] = {-1, -1};
};

TEST_F(LinuxStreams, TellsCharacterDevicesFromPipesAndClosedHandles) {
  Pipe pipe;
  const int devNull = open("/dev/null", O_WRONLY);
  ASSERT_GE(devNull, 0);
  // /dev/null counts although it is no terminal: the question is the kind of device.
  EXPECT_TRUE(services_.IsCharacterDevice(devNull));
  close(devNull);
  EXPECT_FALSE(services_.IsCharacterDevice(devNull));
  EXPECT_FALSE(services_.IsCharacterDevice(pipe.ends[1]));
}

TEST_F(LinuxStreams, WritesEverythingAndReadsItBack) {
  Pipe pipe;
  // Small enough for the buffer of a pipe, so the write completes although nobody is reading yet.
  const std::string text(1000, 'x');
  const platform::Transfer written = services_.Write(
      pipe.ends[1], {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  EXPECT_EQ(written.count, text.size());
  EXPECT_EQ(written.error, 0);
  // With a writing end still open, the last read below would wait for more data instead of
  // reporting the end, which is a count of 0 without an error.
  pipe.Close(1);
  std::array<std::uint8_t, 2000> buffer{};
  const platform::Transfer read = services_.Read(pipe.ends[0], buffer);
  EXPECT_EQ(read.count, text.size());
  EXPECT_EQ(read.error, 0);
  const platform::Transfer end = services_.Read(pipe.ends[0], buffer);
  EXPECT_EQ(end.count, 0U);
  EXPECT_EQ(end.error, 0);
}

TEST_F(LinuxStreams, ReportsFailuresAsDosCodes) {
  const std::array<std::uint8_t, 3> bytes = {1, 2, 3};
  std::array<std::uint8_t, 16> buffer{};

  // Writes to /dev/full fail with ENOSPC, which becomes 101.
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  const platform::Transfer diskFull = services_.Write(full, bytes);
  EXPECT_EQ(diskFull.count, 0U);
  EXPECT_EQ(diskFull.error, 101);
  close(full);

  // The descriptor is closed now, so its number gives EBADF, an invalid handle in both directions.
  EXPECT_EQ(services_.Write(full, bytes).error, 6);
  EXPECT_EQ(services_.Read(full, buffer).error, 6);

  // A directory can be opened for reading, but read then fails with EISDIR, which becomes 31.
  const int directory = open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(directory, 0);
  EXPECT_EQ(services_.Read(directory, buffer).error, 31);
  close(directory);
}

// The locale is the first of LC_ALL, LC_CTYPE and LANG that is set and not empty. A UTF-8 locale
// has the code page of UTF-8 wherever standard output goes; the C locale none, except at a
// terminal, which shows ASCII alone.
TEST_F(LinuxStreams, AsksTheLocaleForTheCodePageAndPutsTheLocaleBack) {
  struct LocaleCase {
    const char* all;
    const char* characterType;
    const char* language;
    std::uint16_t codePage;
  };
  // Depends on where the tests' own standard output goes, so that the test passes both at a
  // terminal and with its output captured.
  const std::uint16_t cLocale = isatty(1) == 1 ? platform::kAsciiCodePage : 0;
  const LocaleCase cases[] = {
      {"C.UTF-8", "C", "C", platform::kUtf8CodePage},
      {"", "cs_CZ.UTF-8", "C", platform::kUtf8CodePage},
      {"", "", "cs_CZ.utf8", platform::kUtf8CodePage},
      {"C", "C.UTF-8", "C.UTF-8", cLocale},
      {"", "POSIX", "C.UTF-8", cLocale},
      {"", "", "", cLocale},
  };
  constexpr const char* kVariables[] = {"LC_ALL", "LC_CTYPE", "LANG"};
  // Copies, since setenv may invalidate what getenv returned. nullopt keeps a variable that was
  // not set apart from one set to an empty text, so that each is put back as it was.
  std::vector<std::optional<std::string>> before;
  for (const char* variable : kVariables) {
    const char* value = std::getenv(variable);
    before.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
  }
  for (const LocaleCase& c : cases) {
    SCOPED_TRACE(std::string(c.all) + "|" + c.characterType + "|" + c.language);
    ASSERT_EQ(setenv("LC_ALL", c.all, 1), 0);
    ASSERT_EQ(setenv("LC_CTYPE", c.characterType, 1), 0);
    ASSERT_EQ(setenv("LANG", c.language, 1), 0);
    EXPECT_EQ(services_.ActiveCodePage(), c.codePage);
    // With a null pointer setlocale only asks. The answer "C", the locale a C program starts in,
    // shows that ActiveCodePage left no other locale behind.
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i]) {
      setenv(kVariables[i], before[i]->c_str(), 1);
    } else {
      unsetenv(kVariables[i]);
    }
  }
}

TEST_F(LinuxStreams, SeesTheEnvironmentOfTheProcess) {
  ASSERT_EQ(setenv("CONSOLE_PROBE_VARIABLE", "K", 1), 0);
  // The predicate is given the whole entry, name, equals and value, and the entry it accepts comes
  // back whole.
  const auto probe = [](std::string_view entry) { return entry.starts_with("CONSOLE_PROBE_"); };
  EXPECT_EQ(services_.FindEnvironmentEntry(probe), "CONSOLE_PROBE_VARIABLE=K");
  const auto none = [](std::string_view) { return false; };
  EXPECT_EQ(services_.FindEnvironmentEntry(none), std::nullopt);
  unsetenv("CONSOLE_PROBE_VARIABLE");
}

TEST_F(LinuxStreams, GivesTheTimeOfDayWithHundredths) {
  const platform::ClockTime time = services_.TimeOfDay();
  EXPECT_LT(time.hour, 24);
  EXPECT_LT(time.minute, 60);
  // Leaves room for second 60, a leap second.
  EXPECT_LT(time.second, 61);
  EXPECT_LT(time.hundredths, 100);
}

}  // namespace
