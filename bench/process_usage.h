#pragma once

#include <sys/types.h>

// What another process has used, as Linux tells it.
namespace quorvale::test {

// Of all its threads.
double processorSeconds(pid_t process);
double residentMegabytes(pid_t process);

}  // namespace quorvale::test
