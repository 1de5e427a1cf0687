#pragma once

#include <string>
#include <vector>

#include "platform/random_source.h"
#include "simulation/traffic.h"

namespace quorvale::test {

// Makes up messages: copies of real ones with something changed, and new ones whose arguments are plausible, extreme,
// of the wrong type or missing.
class Forger {
public:
    Forger(platform::RandomSource& random, const Traffic& traffic) : random_(random), traffic_(traffic) {}

    platform::Message forge(Traffic::Way way, RoomType room, const RouteShape& shape);
    std::string text();
    // What a player might well type or name.
    std::string plausibleText();
    // Cuts it short, doubles a stretch, or puts something else in the place of one.
    std::string garbled(std::string text);

    std::vector<PlayerId> players;
    std::vector<ItemCode> items;  // Those that players are likely to own.

private:
    platform::Value value(char letter);
    std::int64_t whole();
    std::string list();
    void spoil(platform::Message& message, std::size_t first);

    platform::RandomSource& random_;
    const Traffic& traffic_;
};

}  // namespace quorvale::test
