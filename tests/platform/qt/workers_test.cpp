/*
 * Runs one job through Workers and turns Qt's loop until the answer arrives, then checks that the
 * thread id which the job returned isn't the test's own, so that the work was really done
 * elsewhere.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/qt/real_device.h"
#include "platform/workers.h"

namespace quorvale::test {
namespace {

TEST(Workers, AnswerWithinQtsLoopFromAnotherThread) {
    sharedGraphics();  // For Qt's application.
    platform::Clock clock;
    const platform::QtEventLoop loop(clock);
    platform::Workers workers(clock);
    const platform::Owner owner;
    std::optional<std::thread::id> worker;
    workers.run<std::thread::id>(
        owner, [] { return std::this_thread::get_id(); }, [&](std::thread::id id) { worker = id; });

    waitUntil([&] { return worker.has_value(); });
    EXPECT_NE(*worker, std::this_thread::get_id());
}

}  // namespace
}  // namespace quorvale::test
