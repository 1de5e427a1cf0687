#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "shell/app_root.h"
#include "support/driver.h"
#include "support/fake_device.h"

namespace quorvale::test {

// How a player comes into a lobby.
struct Visit {
    std::string_view lobby = "quorvale";
    bool avatars_shown = false;
    // Otherwise the windows that greet the player (the sign-in notice, a gift, an achievement) are taken away.
    bool keep_greetings = false;
};

// What ScriptedGame and Player share: the whole game, with every feature installed, on a fake device.
class Game : public Driver {
    struct Rig;
    std::unique_ptr<Rig> rig_;

public:
    ~Game();

    // As if the player had logged in on this device before.
    void storeLogin(const PlayerId& player, const std::string& token) const;
    // Starts the program. With a login on the device, it has signed in when this returns.
    void launch() const;
    // Launches if need be, and joins as the room list does.
    void enterLobby(const Visit& visit = {}) const;

    // The top alert's text, after tapping it away; "" if none is shown.
    std::string dismissAlert() const;
    // Each returns the confirm dialog's question, after its answer has gone out.
    std::string answerYes() const { return answer("Yes"); }
    std::string answerNo() const { return answer("No"); }

    // Taps an entry of the features menu and lets its window open: "Lottery", "Trade cash", "Trade log", "Auctions",
    // "Gift codes", "Guild", "Casino", "Ranks", "Uniques", "Rename", "Top 10", "Name colours", "Storage" or "Polls".
    void openFeature(std::string_view entry) const;
    // By its tile in the shop chooser.
    void openShop(std::string_view shop) const;
    // Both go by way of "Meet" and the rules.
    void openSidePanel() const { meet("Lobby"); }
    void openMarketCity() const { meet("Market city"); }

    FakeDevice& device;
    AppRoot& hub;

protected:
    Game(platform::Clock& clock, platform::Network& network, std::uint64_t seed);
    Game(platform::Clock& clock, platform::Network& network, std::uint64_t seed, const Config& config);

private:
    explicit Game(std::unique_ptr<Rig> rig);

    std::string answer(std::string_view button) const;
    void meet(std::string_view place) const;
};

}  // namespace quorvale::test
