/*
 * Runs a program as a child whose standard output and error share one pipe. The waiting methods
 * all go through readMore(), which adds to unread_; readLine() takes lines from its front and
 * wait() hands over the rest. Once the child has been waited for, id_ is 0, so its old number is
 * not signalled again.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace quorvale::test {
namespace {

constexpr int kPatienceMs = 60'000;
constexpr int kSignalExitBase = 128;
constexpr int kNotStarted = 127;

}  // namespace

std::string pathOfProgram(std::string_view program) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

ChildProcess::ChildProcess(std::string_view program, std::vector<std::string> arguments) {
    std::string path = pathOfProgram(program);
    // These point into `path` and `arguments`, which therefore must not change before execv.
    std::vector<char*> argv{path.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    // The flag closes both ends when a program is executed, so children started later don't hold
    // this pipe open; the copies made by dup2 lack the flag and stay.
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("can't start " + path);
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // With a group of its own, the child can be hung up along with its children, without the
        // test.
        setpgid(0, 0);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only if execv failed. _exit skips the exit handlers and buffers copied from the
        // test.
        _exit(kNotStarted);
    }
    // While the parent held this end, reading would never come to an end.
    close(ends[1]);
    output_ = ends[0];
}

ChildProcess::~ChildProcess() {
    if (id_ != 0) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(output_);
}

std::string ChildProcess::readLine() {
    while (unread_.find('\n') == std::string::npos) {
        if (!readMore()) throw std::runtime_error("the program ended after: " + unread_);
    }
    const std::string line = unread_.substr(0, unread_.find('\n'));
    unread_.erase(0, line.size() + 1);
    return line;
}

ChildProcess::Ending ChildProcess::wait() {
    if (id_ == 0) throw std::logic_error("the program has already ended");
    while (readMore()) continue;
    // The output is read to its end first, since a child blocked on a full pipe would never exit.
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    // A child ended by SIGKILL, number 9, gives 137.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status), std::move(unread_)};
}

ChildProcess::Ending ChildProcess::stop(int signal) {
    if (id_ != 0) kill(id_, signal);
    return wait();
}

ChildProcess::Ending ChildProcess::hangUp() {
    // A negative number means the whole group.
    if (id_ != 0) kill(-id_, SIGHUP);
    return wait();
}

bool ChildProcess::readMore() {
    // The limit is on each silence, so a program that keeps printing may run longer than a minute.
    pollfd wanted{.fd = output_, .events = POLLIN};
    if (poll(&wanted, 1, kPatienceMs) == 0) throw std::runtime_error("the program hangs after: " + unread_);
    char bytes[4096];
    const ssize_t count = read(output_, bytes, sizeof bytes);
    if (count <= 0) return false;
    unread_.append(bytes, count);
    return true;
}

}  // namespace quorvale::test
