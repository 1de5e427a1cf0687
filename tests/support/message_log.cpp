#include "support/message_log.h"

namespace quorvale::test {

std::vector<platform::Message> MessageLog::in(RoomType room) const {
    std::vector<platform::Message> messages;
    for (const Entry& entry : entries_) {
        if (entry.room == room) messages.push_back(entry.message);
    }
    return messages;
}

std::vector<std::string> MessageLog::typesIn(RoomType room) const {
    std::vector<std::string> types;
    for (const platform::Message& message : in(room)) types.push_back(message.type);
    return types;
}

std::vector<platform::Message> MessageLog::ofType(std::string_view type) const {
    std::vector<platform::Message> messages;
    for (const Entry& entry : entries_) {
        if (entry.message.type == type) messages.push_back(entry.message);
    }
    return messages;
}

std::optional<platform::Message> MessageLog::last(std::string_view type) const {
    const std::vector<platform::Message> messages = ofType(type);
    if (messages.empty()) return std::nullopt;
    return messages.back();
}

}  // namespace quorvale::test
