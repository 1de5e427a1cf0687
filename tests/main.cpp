#include <gmock/gmock.h>

#include "program/command_line.h"

int main(int argc, char** argv) {
    // GoogleTest takes its own options out, and would pass over a mistyped one in silence.
    testing::InitGoogleMock(&argc, argv);
    const quorvale::Program program{.name = "quorvale-tests", .forms = {"[--gtest_OPTION]..."}, .about = "Runs tests."};
    if (!program.parseOrExit(argc, argv).operands.empty()) return program.refuse("choose tests with --gtest_filter");
    return RUN_ALL_TESTS();
}
