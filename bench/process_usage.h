#pragma once

#include <sys/types.h>

#include <chrono>

// What another process has used, as Linux tells it.
namespace quorvale::test {

// Waits that long, and tells how many cores all its threads kept busy meanwhile.
double coresUsedOver(std::chrono::seconds time, pid_t process);
double residentMegabytes(pid_t process);

}  // namespace quorvale::test
