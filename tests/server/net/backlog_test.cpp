#include "server/net/backlog.h"

#include <gmock/gmock.h>

namespace quorvale::server {
namespace {

struct Reader : Backlog::Reader {
    void fellBehind(std::size_t held_in_all) override { dropped_at = held_in_all; }

    std::size_t dropped_at = 0;
};

TEST(Backlog, DropsTheReaderThatHoldsTheMostWhoeverPassesTheBound) {
    Backlog backlog(100);
    Reader slow, quick, other;
    backlog.hold(slow, 80);
    backlog.hold(quick, 15);
    backlog.hold(quick, 0);
    backlog.hold(other, 20);
    EXPECT_EQ(backlog.total(), 100);

    // A little more for a reader that keeps up costs the one that doesn't.
    backlog.hold(quick, 5);
    EXPECT_EQ(slow.dropped_at, 105);
    EXPECT_EQ(quick.dropped_at + other.dropped_at, 0);
    EXPECT_EQ(backlog.total(), 25);

    backlog.forget(other);
    backlog.hold(quick, 101);
    EXPECT_EQ(quick.dropped_at, 101);
    EXPECT_EQ(backlog.total(), 0);
}

}  // namespace
}  // namespace quorvale::server
