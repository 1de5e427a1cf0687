#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/lobbies.h"
#include "common/router.h"

namespace quorvale::test {

inline constexpr std::array kAllRooms{RoomType::kLobby, RoomType::kMiniGame, RoomType::kMarketplace, RoomType::kCity,
                                      RoomType::kTask};

// What honest games and the server have said to each other: to report how far a run got, and for forgers to imitate.
class Traffic {
public:
    enum class Way { kToServer, kToGame };

    // Makes a message known, so that it is reported even if it never passes.
    void expect(Way way, RoomType room, const RouteShape& shape);
    void note(Way way, RoomType room, const platform::Message& message);

    // The type, with the sub-command if it is an envelope.
    std::string subjectOf(const platform::Message& message) const;
    // The latest few messages that took this route.
    const std::deque<platform::Message>& samples(Way way, RoomType room, const RouteShape& shape) const;
    // Texts that were arguments lately.
    const std::deque<std::string>& texts() const { return texts_; }

    // By "> Lobby start", "< marketplace action tradeDone" and the like.
    std::map<std::string, std::int64_t> counts() const;
    // Of all messages, in their order.
    std::size_t digest() const { return digest_; }

private:
    struct Route {
        std::int64_t count = 0;
        std::deque<platform::Message> samples;
    };

    std::map<std::string, Route> routes_;
    std::set<std::string> envelopes_;
    std::deque<std::string> texts_;
    std::size_t digest_ = 0;
};

}  // namespace quorvale::test
