#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace quorvale::test {

// Our own programs lie in the folder of the running one; an absolute path stays as it is.
std::string pathOfProgram(std::string_view program);

// A running program, which leads a process group of its own. It is killed if it outlives this object or the test.
// Every wait has a generous limit and throws at it, so that a hang fails one test and not the whole run.
class ChildProcess {
public:
    struct Ending {
        int exit_code = 0;   // 128 and the signal's number, if one ended it.
        std::string output;  // What was not read before, standard error included.
    };

    ChildProcess(std::string_view program, std::vector<std::string> arguments);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t id() const { return id_; }

    // Without its line break.
    std::string readLine();
    Ending wait();
    Ending stop(int signal);
    // As when its terminal closes: SIGHUP to its whole group.
    Ending hangUp();

private:
    bool readMore();

    pid_t id_ = 0;
    int output_ = -1;
    std::string unread_;
};

}  // namespace quorvale::test
