#include <algorithm>
#include <limits>
#include <utility>

#include "platform/backend/wire.h"
#include "platform/backend/wire_words.h"
#include "platform/log.h"

namespace quorvale::platform::wire {
namespace {

// A message's packet: its channel, its type, a letter for each argument, and the arguments.
constexpr std::size_t kFirstArgument = 3;

bool read(const Json& json, std::string& out) {
    if (json.is_string()) out = json.get_ref<const std::string&>();
    return json.is_string();
}

bool read(const Json& json, bool& out) {
    if (json.is_boolean()) out = json.get<bool>();
    return json.is_boolean();
}

template <std::integral Integer>
bool read(const Json& json, Integer& out) {
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<Integer>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
    if (fits) out = json.get<Integer>();
    return fits;
}

bool read(const Json& json, double& out) {
    using Limits = std::numeric_limits<double>;
    if (json.is_number()) {
        out = json.get<double>();
        return true;
    }
    std::string word;
    read(json, word);
    out = word == kInfinity ? Limits::infinity() : word == kMinusInfinity ? -Limits::infinity() : Limits::quiet_NaN();
    return word == kInfinity || word == kMinusInfinity || word == kNotANumber;
}

bool read(const Json& json, std::optional<std::string>& out) {
    return json.is_null() || read(json, out.emplace());
}

// Makes `out` hold the alternative of that number, if there is one.
template <typename Variant, std::size_t kIndex = 0>
bool select(Variant& out, std::size_t index) {
    if constexpr (kIndex == std::variant_size_v<Variant>) {
        return false;
    } else {
        if (index != kIndex) return select<Variant, kIndex + 1>(out, index);
        out.template emplace<kIndex>();
        return true;
    }
}

bool readAs(char letter, const Json& json, Value& out) {
    return select(out, kTypeLetters.find(letter)) && std::visit([&](auto& held) { return read(json, held); }, out);
}

// A field carries no letter: it has the first type that it fits.
bool read(const Json& json, Fields& out) {
    if (!json.is_object()) return json.is_null();
    for (const auto& entry : json.items()) {
        Value& value = out[entry.key()];
        const auto fits = [&](char letter) { return readAs(letter, entry.value(), value); };
        if (!std::ranges::any_of(kTypeLetters, fits)) return false;
    }
    return true;
}

template <typename Words>
std::size_t positionOf(const Words& words, const std::optional<std::string>& word) {
    return std::ranges::find(words, word.value_or("")) - words.begin();
}

// A number that is due as a 32-bit integer but is none: the packet is sound, but its message doesn't fit.
bool isUnfitNumber(char letter, const Json& json) {
    return (letter == 'i' || letter == 'u') && json.is_number();
}

// False if the packet is malformed. A message that doesn't fit its letters is dropped here, and the frame goes on.
bool readMessage(const Json& json, std::vector<Packet>& packets) {
    RoomMessage packet;
    std::string letters;
    if (json.size() < kFirstArgument || !read(json[0], packet.channel) || !read(json[1], packet.message.type) ||
        !read(json[2], letters) || json.size() != kFirstArgument + letters.size()) {
        return false;
    }
    bool fits = true;
    packet.message.args.resize(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Json& argument = json[kFirstArgument + i];
        if (readAs(letters[i], argument, packet.message.args[i])) continue;
        if (!isUnfitNumber(letters[i], argument)) return false;
        fits = false;
    }
    if (fits) {
        packets.push_back(std::move(packet));
    } else {
        logDetail("dropped \"", packet.message.type, "\": a number where a 32-bit integer is due");
    }
    return true;
}

std::optional<Packet> readRequest(Id id, const Json& json) {
    Request packet{id};
    bool fits = select(packet.body, positionOf(kOperations, textField(json, "op")));
    const auto read_field = [&](const char* key, auto& out) { fits = fits && read(field(json, key), out); };
    std::visit([&](auto& body) { visitFields(body, read_field); }, packet.body);
    if (!fits) return std::nullopt;
    return packet;
}

std::optional<Packet> readAnswer(Id id, Json& json) {
    if (json.contains("ok")) return Answer{id, Result<Json>(std::move(json["ok"]))};
    const auto text = textField(json, "error");
    const std::size_t kind = positionOf(kErrorKinds, textField(json, "kind"));
    if (!text || kind == kErrorKinds.size()) return std::nullopt;
    return Answer{id, Error{*text, static_cast<Error::Kind>(kind)}};
}

std::optional<Packet> readObjectPacket(Json& json) {
    Id id = 0;
    if (read(field(json, "close"), id)) return Close{id};
    if (!read(field(json, "id"), id)) return std::nullopt;
    return json.contains("op") ? readRequest(id, json) : readAnswer(id, json);
}

}  // namespace

std::optional<std::vector<Packet>> decodeFrame(std::string_view frame) {
    std::optional<Json> json = parseJson(frame);
    if (!json || !json->is_array()) return std::nullopt;
    std::vector<Packet> packets;
    for (Json& element : *json) {
        if (element.is_array()) {
            if (!readMessage(element, packets)) return std::nullopt;
            continue;
        }
        std::optional<Packet> packet = readObjectPacket(element);
        if (!packet) return std::nullopt;
        packets.push_back(std::move(*packet));
    }
    return packets;
}

std::string readUserId(const Json& result) {
    return textField(result, "user").value_or("");
}

std::vector<RoomInfo> readRooms(const Json& result) {
    std::vector<RoomInfo> rooms;
    for (const Json& listed : result) {
        RoomInfo room;
        if (read(field(listed, "id"), room.id) && read(field(listed, "online"), room.online_users)) {
            rooms.push_back(std::move(room));
        }
    }
    return rooms;
}

Vault readVault(const Json& result) {
    Vault vault;
    read(field(result, "coins"), vault.coins);
    for (const auto& item : field(result, "items").items()) {
        std::int64_t count = 0;
        if (read(item.value(), count) && count > 0) vault.items[item.key()] = count;
    }
    return vault;
}

}  // namespace quorvale::platform::wire
