#include "tests/support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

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

// An unnamed regular file, open for reading and writing, that goes when it is closed.
int OpenScratchFile() {
  const char* directory = std::getenv("TMPDIR");
  std::string name = std::string(directory != nullptr ? directory : "/tmp") + "/output.XXXXXX";
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("mkostemp failed");
  unlink(name.c_str());
  return fd;
}

// The whole contents of the file `fd`.
std::string ContentsOf(int fd) {
  std::string contents;
  char buffer[4096];
  lseek(fd, 0, SEEK_SET);
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      contents.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      return contents;
    }
  }
}

// In the child: sets up the three standard handles and runs the program. Never returns.
[[noreturn]] void StartChild(const std::string& path, const ProgramInput& input, Pipe in, Pipe out,
                             Pipe err, int file) {
  signal(SIGPIPE, SIG_DFL);
  // A group of its own, so that killing it takes whatever it started along.
  setpgid(0, 0);
  if (input.standardInput) {
    dup2(in.read, 0);
  } else {
    close(0);
  }
  switch (input.standardOutput) {
    case ProgramInput::Output::kPipe:
      dup2(out.write, 1);
      break;
    case ProgramInput::Output::kFile:
      dup2(file, 1);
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
    case ProgramInput::Output::kReadOnly: {
      const int readOnly = open("/dev/null", O_RDONLY);
      dup2(readOnly, 1);
      close(readOnly);
      break;
    }
  }
  dup2(err.write, 2);
  std::vector<std::string> arguments = {path};
  arguments.insert(arguments.end(), input.arguments.begin(), input.arguments.end());
  std::vector<std::string> environment = input.environment;
  execve(path.c_str(), PointersTo(arguments).data(), PointersTo(environment).data());
  _exit(127);
}

// A file descriptor of the parent's (a pipe's end or a file), closed when it goes or when asked.
class OpenEnd {
 public:
  explicit OpenEnd(int fd) : fd_(fd) {}
  ~OpenEnd() { Close(); }
  OpenEnd(const OpenEnd&) = delete;
  OpenEnd& operator=(const OpenEnd&) = delete;

  int fd() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// The running program and the time it has. A program still running when the run is given up,
// because it took too long or wrote too much, is killed with its process group and reaped.
class Child {
 public:
  Child(pid_t pid, const std::string& path, std::chrono::milliseconds timeout)
      : pid_(pid), path_(path), timeout_(timeout), deadline_(Clock::now() + timeout) {}
  ~Child() {
    if (!running_) return;
    if (kill(-pid_, SIGKILL) != 0) kill(pid_, SIGKILL);
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // What is left of the time, for poll; throws when nothing is.
  int MillisecondsLeft() const {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
    if (left.count() <= 0) {
      throw std::runtime_error(path_ + " did not end within " + std::to_string(timeout_.count()) +
                               " ms and was killed");
    }
    return static_cast<int>(left.count());
  }
  [[noreturn]] void WroteTooMuch(std::size_t limit) const {
    throw std::runtime_error(path_ + " wrote more than " + std::to_string(limit) +
                             " bytes and was killed");
  }

  // The exit code, or 128 + the signal that ended the program.
  int Wait() {
    int status = 0;
    for (;;) {
      const pid_t ended = waitpid(pid_, &status, WNOHANG);
      if (ended == pid_) break;
      if (ended < 0 && errno != EINTR) throw std::runtime_error("waitpid failed");
      poll(nullptr, 0, std::min(MillisecondsLeft(), 1));
    }
    running_ = false;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  using Clock = std::chrono::steady_clock;
  pid_t pid_;
  std::string path_;
  std::chrono::milliseconds timeout_;
  Clock::time_point deadline_;
  bool running_ = true;
};

// Takes what one output pipe has ready; closes it at its end.
void TakeReady(OpenEnd& end, std::string& taken) {
  char buffer[4096];
  const ssize_t got = read(end.fd(), buffer, sizeof buffer);
  if (got > 0) {
    taken.append(buffer, static_cast<std::size_t>(got));
  } else if (got == 0 || errno != EINTR) {
    end.Close();
  }
}

// Hands the next part of standard input over; closes it once everything is sent or the program
// will take no more.
void SendNext(OpenEnd& end, const std::string& toSend, std::size_t& sent, short events) {
  const ssize_t put =
      (events & POLLOUT) != 0 ? write(end.fd(), toSend.data() + sent, toSend.size() - sent) : -1;
  if (put > 0) sent += static_cast<std::size_t>(put);
  if ((put < 0 && errno != EAGAIN && errno != EINTR) || sent == toSend.size()) end.Close();
}

// Feeds standard input and collects standard output and error until both are closed, within the
// program's time and the limit of what it may write.
void Exchange(const ProgramInput& input, Child& child, OpenEnd& in, OpenEnd& out, OpenEnd& err,
              ProgramRun& run) {
  const std::string toSend = input.standardInput.value_or(std::string());
  std::size_t sent = 0;
  if (toSend.empty()) in.Close();
  while (out.IsOpen() || err.IsOpen() || in.IsOpen()) {
    pollfd fds[3] = {{out.fd(), POLLIN, 0}, {err.fd(), POLLIN, 0}, {in.fd(), POLLOUT, 0}};
    if (poll(fds, 3, child.MillisecondsLeft()) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll failed");
    }
    if (fds[0].revents != 0) TakeReady(out, run.standardOutput);
    if (fds[1].revents != 0) TakeReady(err, run.standardError);
    if (fds[2].revents != 0) SendNext(in, toSend, sent, fds[2].revents);
    if (run.standardOutput.size() + run.standardError.size() > input.outputLimit) {
      child.WroteTooMuch(input.outputLimit);
    }
  }
}

}  // namespace

ProgramRun RunProgram(const std::string& path, const ProgramInput& input) {
  signal(SIGPIPE, SIG_IGN);
  const Pipe in = MakePipe();
  const Pipe out = MakePipe();
  const Pipe err = MakePipe();
  const bool toFile = input.standardOutput == ProgramInput::Output::kFile;
  OpenEnd file(toFile ? OpenScratchFile() : -1);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) StartChild(path, input, in, out, err, file.fd());
  setpgid(pid, pid);  // also here, so that the group is there before the child runs
  Child child(pid, path, input.timeout);
  close(in.read);
  close(out.write);
  close(err.write);
  OpenEnd inEnd(in.write);
  OpenEnd outEnd(out.read);
  OpenEnd errEnd(err.read);
  fcntl(in.write, F_SETFL, O_NONBLOCK);
  if (!input.standardInput) inEnd.Close();
  ProgramRun run;
  Exchange(input, child, inEnd, outEnd, errEnd, run);
  run.exitCode = child.Wait();
  if (toFile) run.standardOutput = ContentsOf(file.fd());
  return run;
}

ProgramRun RunWithUtf8Text(const std::string& path, const std::vector<std::string>& arguments,
                           const std::string& input) {
  return RunProgram(
      path,
      {.arguments = arguments, .standardInput = input, .environment = {"LC_ALL=C", "ALPHABET=U"}});
}

std::string NumwordsPath() {
  return NUMWORDS_PATH;
}
std::string CashsplitPath() {
  return CASHSPLIT_PATH;
}
