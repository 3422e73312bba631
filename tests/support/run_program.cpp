#include "tests/support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace {

struct Pipe {
  int read = -1;
  int write = -1;
};

Pipe MakePipe() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  return {fds[0], fds[1]};
}

std::vector<char*> PointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// In the child: sets up the three standard handles and runs the program. Never returns.
[[noreturn]] void StartChild(const std::string& path, const ProgramInput& input, Pipe in, Pipe out,
                             Pipe err) {
  signal(SIGPIPE, SIG_DFL);
  if (input.standardInput) {
    dup2(in.read, 0);
  } else {
    close(0);
  }
  switch (input.standardOutput) {
    case ProgramInput::Output::kPipe:
      dup2(out.write, 1);
      break;
    case ProgramInput::Output::kDevFull: {
      const int full = open("/dev/full", O_WRONLY);
      dup2(full, 1);
      close(full);
      break;
    }
    case ProgramInput::Output::kClosed:
      close(1);
      break;
  }
  dup2(err.write, 2);
  std::vector<std::string> arguments = {path};
  arguments.insert(arguments.end(), input.arguments.begin(), input.arguments.end());
  std::vector<std::string> environment = input.environment;
  execve(path.c_str(), PointersTo(arguments).data(), PointersTo(environment).data());
  _exit(127);
}

// Feeds standard input and collects standard output and error until both are closed.
void Exchange(const std::string& toSend, int inFd, int outFd, int errFd, ProgramRun& run) {
  std::size_t sent = 0;
  if (inFd >= 0 && toSend.empty()) {
    close(inFd);
    inFd = -1;
  }
  while (outFd >= 0 || errFd >= 0 || inFd >= 0) {
    pollfd fds[3] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}, {inFd, POLLOUT, 0}};
    if (poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll failed");
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        (i == 0 ? run.standardOutput : run.standardError).append(buffer, std::size_t(got));
      } else {
        close(fds[i].fd);
        (i == 0 ? outFd : errFd) = -1;
      }
    }
    if (inFd >= 0 && fds[2].revents != 0) {
      const ssize_t put = (fds[2].revents & POLLOUT) != 0
                              ? write(inFd, toSend.data() + sent, toSend.size() - sent)
                              : -1;
      if (put > 0) sent += std::size_t(put);
      if ((put < 0 && errno != EAGAIN) || sent == toSend.size()) {
        close(inFd);
        inFd = -1;
      }
    }
  }
}

}  // namespace

ProgramRun RunProgram(const std::string& path, const ProgramInput& input) {
  signal(SIGPIPE, SIG_IGN);
  const Pipe in = MakePipe();
  const Pipe out = MakePipe();
  const Pipe err = MakePipe();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) StartChild(path, input, in, out, err);
  close(in.read);
  close(out.write);
  close(err.write);
  fcntl(in.write, F_SETFL, O_NONBLOCK);
  ProgramRun run;
  Exchange(input.standardInput.value_or(std::string()), input.standardInput ? in.write : -1,
           out.read, err.read, run);
  if (!input.standardInput) close(in.write);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

std::string NumwordsPath() {
  return NUMWORDS_PATH;
}
std::string CashsplitPath() {
  return CASHSPLIT_PATH;
}
