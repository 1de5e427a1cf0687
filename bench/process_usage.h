#pragma once

#include <sys/types.h>

#include <chrono>
#include <initializer_list>

// What another process has used, as Linux tells it.
namespace quorvale::test {

// Waits that long, and tells how many cores all its threads kept busy meanwhile.
double coresUsedOver(std::chrono::seconds time, pid_t process);
// Of all the processes together: a page that they share counts once, as far as this user may see which they share.
double residentMegabytes(std::initializer_list<pid_t> processes);

}  // namespace quorvale::test
