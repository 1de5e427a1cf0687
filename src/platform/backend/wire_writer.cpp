#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/backend/wire.h"
#include "platform/backend/wire_words.h"
#include "platform/string_tools.h"

namespace quorvale::platform::wire {
namespace {

// Messages are most of the traffic, so they are written directly, without a JSON tree.
void append(std::string& out, std::string_view text) {
    const auto is_plain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, is_plain)) {
        out.append(1, '"').append(text).append(1, '"');
    } else {
        out += writeJson(Json(text));
    }
}

template <typename Number>
void appendDigits(std::string& out, Number number) {
    std::array<char, 32> digits;
    out.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
}

void append(std::string& out, std::int32_t number) {
    appendDigits(out, number);
}

void append(std::string& out, std::uint32_t number) {
    appendDigits(out, number);
}

void append(std::string& out, bool truth) {
    out += truth ? "true" : "false";
}

void append(std::string& out, double number) {
    if (std::isnan(number)) {
        append(out, kNotANumber);
    } else if (std::isinf(number)) {
        append(out, number > 0 ? kInfinity : kMinusInfinity);
    } else if (number == 0 && std::signbit(number)) {
        out += "-0.0";  // "-0" would be read as an integer, which has no sign of zero.
    } else {
        appendDigits(out, number);
    }
}

struct FieldWriter {
    Json& object;

    template <typename Plain>
    void operator()(const char* key, const Plain& value) const {
        object[key] = value;
    }
    void operator()(const char* key, const std::optional<std::string>& value) const {
        if (value) object[key] = *value;
    }
    void operator()(const char* key, const Fields& fields) const {
        Json& inner = object[key] = Json::object();
        for (const auto& entry : fields) {
            std::visit([&](const auto& value) { inner[entry.first] = value; }, entry.second);
        }
    }
};

}  // namespace

EncodedMessage::EncodedMessage(const Message& message) {
    text_ += ',';
    append(text_, message.type);
    text_ += ",\"";
    for (const Value& value : message.args) text_ += kTypeLetters[value.index()];
    text_ += '"';
    for (const Value& value : message.args) {
        text_ += ',';
        std::visit([this](const auto& held) { append(text_, held); }, value);
    }
    text_ += ']';
}

FrameWriter& FrameWriter::add(Id channel, const EncodedMessage& message) {
    beginPacket() += '[';
    appendDigits(text_, channel);
    text_ += message.text();
    return *this;
}

FrameWriter& FrameWriter::add(const Close& packet) {
    beginPacket() += concat("{\"close\":", packet.channel, '}');
    return *this;
}

FrameWriter& FrameWriter::add(const Request& packet) {
    Json object = {{"id", packet.id}, {"op", kOperations[packet.body.index()]}};
    std::visit([&](const auto& body) { visitFields(body, FieldWriter{object}); }, packet.body);
    beginPacket() += writeJson(object);
    return *this;
}

FrameWriter& FrameWriter::add(const Answer& packet) {
    if (packet.result) {
        beginPacket() += concat("{\"id\":", packet.id, ",\"ok\":", writeJson(*packet.result), '}');
    } else {
        const Error& error = packet.result.error();
        const std::string_view kind = kErrorKinds[static_cast<std::size_t>(error.kind)];
        beginPacket() += writeJson({{"id", packet.id}, {"error", error.text}, {"kind", kind}});
    }
    return *this;
}

std::string FrameWriter::take() {
    text_ += empty() ? "[]" : "]";
    return std::exchange(text_, {});
}

std::string& FrameWriter::beginPacket() {
    return text_ += empty() ? '[' : ',';
}

Json writeUserId(std::string_view user_id) {
    return {{"user", user_id}};
}

Json writeRooms(const std::vector<RoomInfo>& rooms) {
    Json list = Json::array();
    for (const RoomInfo& room : rooms) list.push_back({{"id", room.id}, {"online", room.online_users}});
    return list;
}

Json writeVault(const Vault& vault) {
    return {{"items", vault.items}, {"coins", vault.coins}};
}

}  // namespace quorvale::platform::wire
