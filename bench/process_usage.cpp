/*
 * Reads from Linux what other processes cost. Processor use is the difference between two readings
 * of a process's own clock. Memory is counted by physical frame number, gathered into one set over
 * all the processes, with the plain resident counts of /proc as the fallback.
 */
#include "process_usage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unordered_set>
#include <vector>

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

double residentPages(pid_t process) {
    double all_pages = 0;
    double resident_pages = 0;
    if (!(std::ifstream(platform::concat("/proc/", process, "/statm")) >> all_pages >> resident_pages)) {
        throw std::runtime_error("the process has gone");
    }
    return resident_pages;
}

// Reads all of it, or returns false.
bool readAt(int descriptor, std::span<std::uint64_t> into, std::uint64_t offset) {
    auto* bytes = reinterpret_cast<char*>(into.data());
    // pread may give less than was asked for, so it goes on from where it stopped; an end of file
    // counts as failure.
    for (std::size_t done = 0; done < into.size_bytes();) {
        const ssize_t count = pread(descriptor, bytes + done, into.size_bytes() - done, offset + done);
        if (count <= 0) return false;
        done += count;
    }
    return true;
}

// The frames of memory that the process has in use, or nothing where the system keeps them from this user.
std::optional<std::unordered_set<std::uint64_t>> frames(pid_t process) {
    // In an entry of pagemap, bit 63 says that the page is in memory, and the low 55 bits then
    // hold its frame number.
    constexpr std::uint64_t kPresent = std::uint64_t{1} << 63;
    constexpr std::uint64_t kFrame = (std::uint64_t{1} << 55) - 1;
    const auto page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    std::ifstream maps(platform::concat("/proc/", process, "/maps"));
    const int pagemap = open(platform::concat("/proc/", process, "/pagemap").c_str(), O_RDONLY | O_CLOEXEC);
    if (!maps || pagemap < 0) throw std::runtime_error("the process has gone");

    std::unordered_set<std::uint64_t> found;
    std::vector<std::uint64_t> entries;
    bool visible = true;
    for (std::string line; visible && std::getline(maps, line);) {
        std::uint64_t start = 0;
        std::uint64_t end = 0;
        char dash = 0;
        if (!(std::istringstream(line) >> std::hex >> start >> dash >> end)) continue;
        // There is one 8-byte entry for each page of address space. With pages of 4096 bytes, the
        // range 1000-3000 (hexadecimal) has 2 entries, which start at byte 8 of pagemap.
        entries.resize((end - start) / page);
        // The system's own pages, such as [vsyscall], can't be read.
        if (!readAt(pagemap, entries, start / page * sizeof entries[0])) continue;
        for (const std::uint64_t entry : entries) {
            if ((entry & kPresent) == 0) continue;
            // For a user without the right, the kernel still marks the page as present but gives
            // its frame as 0. One such entry ends both loops, and the caller gets nothing rather
            // than a count that is too low.
            visible = (entry & kFrame) != 0;
            if (!visible) break;
            found.insert(entry & kFrame);
        }
    }
    close(pagemap);
    if (!visible) return std::nullopt;
    return found;
}

}  // namespace

double coresUsedOver(std::chrono::seconds time, pid_t process) {
    const double before = processorSeconds(process);
    std::this_thread::sleep_for(time);
    // A process that used 5 s of processor time over 10 s gives 0.5; with several busy threads the
    // result can exceed 1.
    return (processorSeconds(process) - before) / time.count();
}

double residentMegabytes(std::initializer_list<pid_t> processes) {
    const double megabytes_a_page = static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    std::unordered_set<std::uint64_t> all;
    for (const pid_t process : processes) {
        auto of_process = frames(process);
        if (!of_process) {
            // Without the right to see frames, what the processes share is counted for each of them.
            double pages = 0;
            // Starts again for all the processes, dropping the frames found so far, so that the
            // two ways of counting never mix in one sum.
            for (const pid_t each : processes) pages += residentPages(each);
            return pages * megabytes_a_page;
        }
        // Takes over only the frames that aren't in the set yet, so a shared one stays single.
        all.merge(*of_process);
    }
    return static_cast<double>(all.size()) * megabytes_a_page;
}

}  // namespace quorvale::test
