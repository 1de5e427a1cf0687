// Run by tools/window-test, which gives it an X display of its own.

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/string_tools.h"
#include "support/real_window.h"

namespace quorvale::test {
namespace {

// For as long as it lives, the games and the tools go to another screen of the display.
class OnScreen {
public:
    explicit OnScreen(int screen) : display_(std::getenv("DISPLAY")) {
        const std::string shown = display_.substr(0, display_.find('.', display_.find(':')));
        setenv("DISPLAY", (shown + '.' + std::to_string(screen)).c_str(), 1);
    }
    OnScreen(const OnScreen&) = delete;
    OnScreen& operator=(const OnScreen&) = delete;
    ~OnScreen() { setenv("DISPLAY", display_.c_str(), 1); }

private:
    std::string display_;
};

bool somethingListensAt(std::uint16_t port) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    const bool connected = connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(descriptor);
    return connected;
}

TEST(RealWindow, LeadsFromTheFirstLoginIntoALobbyAndBackInWithoutAsking) {
    const FirstVisit visit = FirstVisit::rehearse();
    const TemporaryFolder data;
    RealGame first_run(data);
    ASSERT_TRUE(first_run.awaitWorld());
    LeftServer first_server(*first_run.server());
    ASSERT_TRUE(first_run.logIn(visit));
    ASSERT_TRUE(first_run.enterLobby(visit));
    EXPECT_EQ(first_run.stop(SIGKILL).exit_code, 128 + SIGKILL) << "the game had ended by itself";
    EXPECT_EQ(first_server.end(), 0);

    RealGame next_day(data, first_run.port());
    ASSERT_TRUE(next_day.awaitWorld());
    const LeftServer next_server(*next_day.server());
    EXPECT_TRUE(next_day.enterLobby(visit));
}

TEST(RealWindow, TheWorldStaysWhileAnyGamePlaysIt) {
    const FirstVisit visit = FirstVisit::rehearse();
    const TemporaryFolder data;
    RealGame first(data);
    ASSERT_TRUE(first.awaitWorld());
    LeftServer server(*first.server());
    ASSERT_TRUE(first.logIn(visit));
    ASSERT_TRUE(first.enterLobby(visit));
    RealGame second(data, first.port(), "second");
    ASSERT_FALSE(second.awaitWorld());

    // The first player closes the game, and its terminal with it.
    first.hangUp();
    EXPECT_TRUE(second.logIn(visit, "Noor"));
    EXPECT_TRUE(second.enterLobby(visit));

    // Once nobody plays, the server waits a while for whoever comes next.
    second.hangUp();
    RealGame third(data, first.port(), "third");
    EXPECT_FALSE(third.awaitWorld());
    EXPECT_TRUE(third.logIn(visit, "Ravi"));
    third.hangUp();
    EXPECT_EQ(server.end(), 0);
}

TEST(RealWindow, EachProfileFindsItsWindowWhereItLeftIt) {
    const TemporaryFolder data;
    const platform::Rect place{37, 61, 700, 540};
    RealGame first(data, 0, "second");
    ASSERT_TRUE(first.awaitWorld());
    const LeftServer server(*first.server());
    const platform::Rect opened = first.windowPlace();
    ASSERT_NE(opened, place);
    first.placeWindow(place);
    ASSERT_TRUE(first.windowKept(place));
    first.hangUp();

    RealGame again(data, first.port(), "second");
    again.awaitWorld();
    EXPECT_EQ(again.windowPlace(), place);
    RealGame other(data, first.port(), "third");
    other.awaitWorld();
    EXPECT_EQ(other.windowPlace().size(), opened.size());
    EXPECT_NE(other.windowPlace(), place);
}

// tools/window-test gives it a screen of 1920 x 1080.
TEST(RealWindow, AFirstWindowFitsTheScreenTitleBarAndAllAndAnotherProfileLeavesItsTitleInView) {
    const WindowManager manager;
    const TemporaryFolder data;
    const platform::Rect screen{0, 0, 1920, 1080};
    const auto within = [&screen](const platform::Rect& place) {
        return place.x >= screen.x && place.y >= screen.y && place.right() <= screen.right() &&
               place.bottom() <= screen.bottom();
    };
    RealGame first(data);
    ASSERT_TRUE(first.awaitWorld());
    const LeftServer server(*first.server());
    const platform::Rect first_place = first.framedWindowPlace();
    EXPECT_TRUE(within(first_place));
    ASSERT_TRUE(first.windowKept());

    RealGame second(data, first.port(), "second");
    second.awaitWorld();
    const platform::Rect second_place = second.framedWindowPlace();
    EXPECT_TRUE(within(second_place));
    EXPECT_EQ(second_place.size(), first_place.size());
    // Beside it, or far enough down and across that the first window's title bar and left edge show.
    EXPECT_TRUE(!second_place.overlaps(first_place) ||
                (second_place.x - first_place.x >= 40 && second_place.y - first_place.y >= 40) ||
                (first_place.x - second_place.x >= 40 && first_place.y - second_place.y >= 40))
        << first_place.x << ',' << first_place.y << " and " << second_place.x << ',' << second_place.y;
}

// tools/window-test gives the display these screens, in this order, and the test a window manager on each.
TEST(RealWindow, OnEveryScreenANewProfileAndACopyThatIsAlreadyOpenLeaveTheTitleBarsOfTheOthersInView) {
    const platform::Size screens[] = {{1920, 1080}, {1366, 768}, {1024, 600}};
    for (int index = 0; index < std::ssize(screens); ++index) {
        const platform::Rect screen{0, 0, screens[index].width, screens[index].height};
        SCOPED_TRACE(platform::concat(screen.width, " x ", screen.height));
        const OnScreen on(index);
        const WindowManager manager;
        const TemporaryFolder data;
        RealGame first(data);
        ASSERT_TRUE(first.awaitWorld());
        LeftServer server(*first.server());
        ASSERT_TRUE(first.windowKept());
        RealGame second(data, first.port(), "second");
        second.awaitWorld();
        ASSERT_TRUE(second.windowKept());
        // The first profile's again, once the world's server has gone.
        server.end();
        RealGame copy(data, first.port());

        std::vector<platform::Rect> titles;
        for (const RealGame* game : {&first, &second, &copy}) {
            const platform::Rect framed = game->framedWindowPlace();
            EXPECT_TRUE(framed.x >= screen.x && framed.y >= screen.y && framed.right() <= screen.right() &&
                        framed.bottom() <= screen.bottom())
                << framed.x << ',' << framed.y << ' ' << framed.width << " x " << framed.height;
            for (const platform::Rect& title : titles) {
                EXPECT_FALSE(framed.overlaps(title)) << "the window at " << framed.x << ',' << framed.y
                                                     << " covers the title bar at " << title.x << ',' << title.y;
            }
            titles.push_back({framed.x, framed.y, framed.width, game->windowPlace().y - framed.y});
        }
        EXPECT_FALSE(somethingListensAt(first.port())) << "the copy started a server of its own";
    }
}

// tools/window-test gives the display's second screen 1366 x 768. Each window that opens shows above those before it.
TEST(RealWindow, AWindowAtItsKeptPlaceOrOfAnotherFolderLeavesTheTitleBarsOfTheGamesWindowsInView) {
    const OnScreen on(1);
    const WindowManager manager;
    const TemporaryFolder data;
    const TemporaryFolder other_data;
    std::vector<platform::Rect> titles;
    const auto opens_clear = [&titles](const RealGame& game) {
        const platform::Rect framed = game.framedWindowPlace();
        for (const platform::Rect& title : titles) {
            EXPECT_FALSE(framed.overlaps(title)) << "the window at " << framed.x << ',' << framed.y
                                                 << " covers the title bar at " << title.x << ',' << title.y;
        }
        titles.push_back({framed.x, framed.y, framed.width, game.windowPlace().y - framed.y});
    };

    // Alice leaves her window where it first opened; Bob's opens clear of that place while she is away.
    RealGame alice(data);
    ASSERT_TRUE(alice.awaitWorld());
    LeftServer server(*alice.server());
    ASSERT_TRUE(alice.windowKept());
    alice.hangUp();
    RealGame bob(data, alice.port(), "bob");
    bob.awaitWorld();
    ASSERT_TRUE(bob.windowKept());
    opens_clear(bob);

    RealGame alice_again(data, alice.port());
    alice_again.awaitWorld();
    opens_clear(alice_again);
    // A game of another folder, with a world of its own, knows of no place that the others kept.
    RealGame stranger(other_data);
    ASSERT_TRUE(stranger.awaitWorld());
    const LeftServer other_server(*stranger.server());
    opens_clear(stranger);
}

}  // namespace
}  // namespace quorvale::test
