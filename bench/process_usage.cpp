#include "process_usage.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/string_tools.h"

namespace quorvale::test {
namespace {

double processorSeconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("the process has gone");
    return used.tv_sec + used.tv_nsec * 1e-9;
}

}  // namespace

double coresUsedOver(std::chrono::seconds time, pid_t process) {
    const double before = processorSeconds(process);
    std::this_thread::sleep_for(time);
    return (processorSeconds(process) - before) / time.count();
}

double residentMegabytes(pid_t process) {
    double all_pages = 0;
    double resident_pages = 0;
    if (!(std::ifstream(platform::concat("/proc/", process, "/statm")) >> all_pages >> resident_pages)) {
        throw std::runtime_error("the process has gone");
    }
    return resident_pages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

}  // namespace quorvale::test
