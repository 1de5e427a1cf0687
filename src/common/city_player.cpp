/*
 * Turns city players into runs of message values and back. readAll walks the message in strides of
 * kRecordValues and hands each start to readRecord, which takes seven values itself and leaves the
 * remaining eight to CityLook::read. The two appendTo methods write the same values in the same
 * order, so a value added on one side needs its partner on the other and a new stride.
 */
#include "common/city_player.h"

#include <algorithm>

#include "common/message_args.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {

using platform::Message;

constexpr std::size_t kRecordValues = 15;

std::optional<CityPlayerRecord> readRecord(const Message& message, std::size_t position) {
    CityPlayerRecord record;
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::string action;
    // The fold reads left to right, stops at the first value that fails, and moves position on, so
    // that afterwards it stands at the first value of the look.
    const auto read = [&](auto&... values) { return (readArg(message, position++, values) && ...); };
    if (!read(record.id, record.name, record.player, x, y, record.place, action)) return std::nullopt;
    const auto look = CityLook::read(message, position);
    if (!look) return std::nullopt;
    record.tile = tileOf(x, y);
    record.action = CityAction::parse(action);
    record.look = *look;
    return record;
}

}  // namespace

CityAction CityAction::parse(std::string_view text) {
    const std::vector<std::string> fields = platform::split(text, ';');
    // A text without ";" is a kind with an empty argument, which is why format leaves the ";" out
    // then.
    return {fields[0], fields.size() > 1 ? fields[1] : ""};
}

std::string CityAction::format() const {
    return argument.empty() ? kind : kind + ';' + argument;
}

std::optional<CityLook> CityLook::read(const Message& message, std::size_t position) {
    CityLook look;
    for (const Slot slot : kFigureSlots) {
        if (!readArg(message, position++, look.outfit[slot])) return std::nullopt;
    }
    return readArg(message, position, look.level) ? std::optional(look) : std::nullopt;
}

void CityLook::appendTo(Message& message) const {
    for (const Slot slot : kFigureSlots) message.args.emplace_back(outfit[slot]);
    message.args.emplace_back(level);
}

std::vector<CityPlayerRecord> CityPlayerRecord::readAll(const Message& message) {
    std::vector<CityPlayerRecord> records;
    for (std::size_t position = 0; position < message.args.size(); position += kRecordValues) {
        const auto record = readRecord(message, position);
        // One bad record discards those already read, since the strides after it can't be relied
        // on.
        if (!record) return {};
        records.push_back(*record);
    }
    return records;
}

void CityPlayerRecord::appendTo(Message& message) const {
    message.args.insert(message.args.end(), {id, name, player, static_cast<std::uint32_t>(tile.x),
                                             static_cast<std::uint32_t>(tile.y), place, action.format()});
    look.appendTo(message);
}

Tile tileOf(std::uint32_t x, std::uint32_t y) {
    // Bounding comes before the cast, as a large unsigned value could turn negative: 4294967295
    // becomes 8000, not -1.
    constexpr std::uint32_t kFarOut = CityMapRecord::kLargestExtent;
    return {static_cast<int>(std::min(x, kFarOut)), static_cast<int>(std::min(y, kFarOut))};
}

}  // namespace quorvale
