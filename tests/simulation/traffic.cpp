/*
 * Records the messages seen in each direction and room: a count and a few samples per route,
 * recent texts, and a running digest. Routes are announced through expect, which also teaches
 * subjectOf which message types wrap a command.
 */
#include "simulation/traffic.h"

#include <algorithm>
#include <sstream>

namespace quorvale::test {
namespace {

using platform::concat;
using platform::Message;

constexpr std::size_t kSamplesKept = 6;
constexpr std::size_t kTextsKept = 300;
constexpr std::size_t kLongestTextKept = 300;

std::string keyOf(Traffic::Way way, RoomType room, std::string_view subject) {
    return concat(way == Traffic::Way::kToServer ? "> " : "< ", roomTypeWord(room), ' ', subject);
}

template <typename T>
void keep(std::deque<T>& latest, const T& value, std::size_t most) {
    // A value that is already kept is neither added again nor moved, so repeats don't push out the
    // others.
    if (std::ranges::count(latest, value) == 0) latest.push_back(value);
    if (latest.size() > most) latest.pop_front();
}

}  // namespace

void Traffic::expect(Way way, RoomType room, const RouteShape& shape) {
    // The lookup alone creates the entry, with its count untouched if it was there.
    routes_[keyOf(way, room, platform::join(shape.words, " "))];
    // Must be known before such a message is noted, or it is counted under its bare type.
    if (shape.words.size() > 1) envelopes_.insert(shape.words.front());
}

void Traffic::note(Way way, RoomType room, const Message& message) {
    Route& route = routes_[keyOf(way, room, subjectOf(message))];
    ++route.count;
    keep(route.samples, message, kSamplesKept);
    for (const platform::Value& value : message.args) {
        const auto* text = std::get_if<std::string>(&value);
        if (text && text->size() <= kLongestTextKept) keep(texts_, *text, kTextsKept);
    }
    std::ostringstream whole;
    // Hashing the old digest along with the message makes the order count as well.
    whole << digest_ << message;
    digest_ = std::hash<std::string>()(whole.str());
}

std::string Traffic::subjectOf(const Message& message) const {
    std::string command;
    // An envelope whose first argument can't be read as text falls back to its type.
    if (!envelopes_.contains(message.type) || !readArg(message, 0, command)) return message.type;
    return concat(message.type, ' ', command);
}

const std::deque<Message>& Traffic::samples(Way way, RoomType room, const RouteShape& shape) const {
    static const Route kUnused;
    const auto route = routes_.find(keyOf(way, room, platform::join(shape.words, " ")));
    return (route == routes_.end() ? kUnused : route->second).samples;
}

std::map<std::string, std::int64_t> Traffic::counts() const {
    std::map<std::string, std::int64_t> counts;
    for (const auto& [key, route] : routes_) counts[key] = route.count;
    return counts;
}

}  // namespace quorvale::test
