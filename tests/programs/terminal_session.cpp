/*
 * Runs a program on a fresh pseudo-terminal and records what it shows and how it ends.
 * RunOnTerminal forks: the child makes the terminal side its standard streams and executes the
 * program, while the parent keeps the user side, types the input once the awaited text has
 * appeared and collects output until the terminal closes or stays silent too long. Only then does
 * it wait for the child and take its exit status.
 */
#include "tests/programs/terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace {

// A program that shows nothing for this long is taken to hang; it is killed, so that the test
// fails with what it did show instead of waiting forever.
constexpr int kHangMilliseconds = 30'000;

// The pointers borrow from `texts`, which must outlive them unchanged. execve finds the end by the
// closing null.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

[[noreturn]] void StartChild(const std::string& path, const TerminalInput& input, int terminal) {
  // Only a session leader without a controlling terminal can acquire one through TIOCSCTTY, so
  // setsid has to come first.
  setsid();
  ioctl(terminal, TIOCSCTTY, 0);
  dup2(terminal, 0);
  dup2(terminal, 1);
  dup2(terminal, 2);
  if (terminal > 2) close(terminal);
  if (input.outputToDevFull) {
    const int full = open("/dev/full", O_WRONLY);
    dup2(full, 1);
    close(full);
  }
  std::vector<std::string> arguments = {path};
  arguments.insert(arguments.end(), input.arguments.begin(), input.arguments.end());
  std::vector<std::string> environment = input.environment;
  execve(path.c_str(), PointersTo(arguments).data(), PointersTo(environment).data());
  _exit(127);
}

void Type(int terminal, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t put = write(terminal, text.data() + sent, text.size() - sent);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) throw std::runtime_error("typing on the terminal failed");
    sent += static_cast<std::size_t>(put);
  }
}

}  // namespace

TerminalRun RunOnTerminal(const std::string& path, const TerminalInput& input) {
  int user = -1;
  int terminal = -1;
  if (openpty(&user, &terminal, nullptr, nullptr, nullptr) != 0) {
    throw std::runtime_error("openpty failed");
  }
  if (input.raw) {
    termios settings{};
    tcgetattr(terminal, &settings);
    cfmakeraw(&settings);
    tcsetattr(terminal, TCSANOW, &settings);
  }
  fcntl(user, F_SETFD, FD_CLOEXEC);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) StartChild(path, input, terminal);
  // As long as the parent held this side open too, the terminal would never count as closed and
  // read would not report the end.
  close(terminal);

  TerminalRun run;
  bool typed = input.typed.empty();
  // Reading ends when the program and everything it started have closed the terminal (EIO).
  for (;;) {
    // The search covers all output so far, so a prompt split over two reads is still found.
    if (!typed && run.shown.find(input.typeAfter) != std::string::npos) {
      Type(user, input.typed);
      typed = true;
    }
    pollfd ready{user, POLLIN, 0};
    const int polled = poll(&ready, 1, kHangMilliseconds);
    if (polled < 0 && errno == EINTR) continue;
    if (polled == 0) {
      kill(child, SIGKILL);
      break;
    }
    char buffer[4096];
    const ssize_t got = read(user, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    run.shown.append(buffer, static_cast<std::size_t>(got));
  }
  close(user);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A program killed for hanging gives 128 + 9 = 137.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}
