#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/lobbies.h"
#include "platform/message.h"

namespace quorvale::test {

// Messages in the order in which they passed, each with the type of its room.
class MessageLog {
public:
    struct Entry {
        RoomType room;
        platform::Message message;
    };

    void add(RoomType room, const platform::Message& message) { entries_.push_back({room, message}); }
    void clear() { entries_.clear(); }

    const std::vector<Entry>& all() const { return entries_; }
    std::vector<platform::Message> in(RoomType room) const;
    std::vector<std::string> typesIn(RoomType room) const;
    // In any room.
    std::vector<platform::Message> ofType(std::string_view type) const;
    std::optional<platform::Message> last(std::string_view type) const;
    bool has(std::string_view type) const { return last(type).has_value(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace quorvale::test
