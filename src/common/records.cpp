/*
 * Converts records between JSON and structs in both directions from a single description of each.
 * read() starts from a default struct and lets a Reader replace what the JSON supplies, while
 * write() lets a Writer fill an empty object. In both, the C++ type of a field selects the
 * overload that converts it, so a field of a new type may need an overload in each visitor. A
 * player's second ban flag is handled outside this scheme, in parse() and toJson().
 */
#include "common/records.h"

#include "platform/json.h"
#include "platform/message.h"
#include "platform/string_tools.h"

// Each record lists its keys once, in `visitFields`; a Reader or a Writer walks that list.
namespace quorvale {
namespace {

using platform::Json;

// A flag that is true when its key holds anything but null.
template <typename Flag>
struct Present {
    // A reference, so that a Reader can set the record's own field although it receives the
    // Present by value.
    Flag& flag;
};
// Keeps constness: a field of a const record gives Present<const bool>, which is what the Writer's
// overload takes.
template <typename Flag>
Present(Flag&) -> Present<Flag>;

struct Reader {
    using Key = std::string_view;

    const Json& record;

    // The three overloads for optionals assign the result directly, so a key that can't be read
    // leaves the field empty.
    void operator()(Key key, std::optional<std::string>& out) const { out = platform::textField(record, key); }
    void operator()(Key key, std::optional<std::int64_t>& out) const { out = platform::integerField(record, key); }
    void operator()(Key key, std::optional<double>& out) const { out = platform::numberField(record, key); }
    // Here `out` still holds the struct's default, and value_or(out) keeps it when the key can't
    // be read.
    void operator()(Key key, std::string& out) const { out = platform::textField(record, key).value_or(out); }
    void operator()(Key key, std::int64_t& out) const { out = platform::integerField(record, key).value_or(out); }
    void operator()(Key key, bool& out) const { out = platform::boolField(record, key).value_or(out); }
    void operator()(Key key, std::vector<std::string>& out) const { out = platform::textsField(record, key); }
    // The value itself doesn't matter: a stored false also sets the flag.
    void operator()(Key key, Present<bool> out) const { out.flag = !platform::field(record, key).is_null(); }

    void operator()(Key key, std::int32_t& out) const {
        out = platform::toInt32(platform::integerField(record, key).value_or(out));
    }
    void operator()(Key key, Role& out) const {
        // Both a missing word and an unknown one end as nullopt, which keeps the default role.
        out = parseRole(platform::textField(record, key).value_or("")).value_or(out);
    }
    void operator()(Key key, std::set<std::string>& out) const {
        const Json& object = platform::field(record, key);
        if (!object.is_object()) return;
        // Just the keys count, so {"vip": false} still adds "vip".
        for (const auto& entry : object.items()) out.insert(entry.key());
    }
    template <typename Value>
    void operator()(Key key, std::map<std::string, Value, std::less<>>& out) const {
        const Json& object = platform::field(record, key);
        if (!object.is_object()) return;
        // A nested Reader over the inner object reads each value with the overload for its type.
        // out[...] creates the entry first, so an unreadable value leaves 0 or "" under its key
        // instead of no entry.
        for (const auto& entry : object.items()) Reader{object}(entry.key(), out[entry.key()]);
    }
    // Defined further down, because it calls read(), which needs the field lists.
    void operator()(Key key, std::vector<ConfigRecord::Reward>& out) const;
};

struct Writer {
    Json record = Json::object();

    template <typename Value>
    void operator()(const std::string& key, const Value& value) {
        record[key] = value;
    }
    template <typename Value>
    void operator()(const std::string& key, const std::optional<Value>& value) {
        // An empty optional leaves its key out, and so reads back as empty.
        if (value) record[key] = *value;
    }
    void operator()(const std::string& key, Present<const bool> value) {
        // False must be written as no key at all, since the Reader would take a stored false for
        // true.
        if (value.flag) record[key] = true;
    }
    // Being no template, this is preferred to the generic overload, so the word is stored and not
    // the enum's number.
    void operator()(const std::string& key, Role role) { record[key] = roleWord(role); }
    void operator()(const std::string& key, const std::set<std::string>& names) {
        // An object with true under each name, the shape that the Reader takes its keys from. An
        // empty set gives {}.
        Json& object = record[key] = Json::object();
        for (const std::string& name : names) object[name] = true;
    }
    void operator()(const std::string& key, const std::vector<ConfigRecord::Reward>& rewards);
};

// Accepts a record both as const and not, so that one field list serves write(), which has a const
// record, and read(), which fills a mutable one.
template <typename Record, typename Plain>
concept Is = std::same_as<std::remove_const_t<Record>, Plain>;

void visitFields(Is<PlayerRecord> auto& player, auto& visit) {
    visit("key", player.id);
    visit("MyName", player.name);
    visit("First_Name", player.first_name);
    visit("Vaule", player.role);
    visit("Sesi", player.banned);
    visit("Skin", player.skin);
    visit("emoji", player.emoji);
    visit("tutorial", Present{player.tutorial_done});
    visit("whitelist", Present{player.whitelisted});
    visit("Coins", player.coins);
    visit("GreenCash", player.green_cash);
    visit("PGreenCash", player.premium_cash);
    visit("Casinotoken", player.casino_tokens);
    visit("UsedTimes", player.used_tries);
    visit("Ach", player.achievements);
    visit("Level", player.level);
    visit("ranks", player.ranks);
    visit("matches", player.duels_played);
    visit("won", player.duels_won);
    visit("InGuild", player.in_guild);
    visit("GuildId", player.guild_id);
    visit("verified", player.verified);
    visit("weekly_item", player.weekly_item);
    visit("weekly_item_reset", player.weekly_item_reset);
    visit("invited_log", player.invited_log);
}

// Either of a player's two ban flags counts.
constexpr const char* kSecondBanKey = "Fucked";

void visitFields(Is<PlayersAllRecord> auto& all, auto& visit) {
    visit("InfiniteUsing", all.unlimited_tries);
}

void visitFields(Is<ConfigRecord::Reward> auto& reward, auto& visit) {
    visit("item", reward.item);
    visit("amount", reward.amount);
}

void visitFields(Is<ConfigRecord> auto& config, auto& visit) {
    visit("roomId", config.online_users);
    visit("items_value", config.items_value);
    visit("active_value", config.leaderboard_rewards);
    visit("link", config.music_link);
}

void visitFields(Is<EventRecord> auto& event, auto& visit) {
    visit("LastCode", event.last_code);
    visit("MakerName", event.maker_name);
    visit("MakerLink", event.maker_id);
    visit("MakerItem", event.item);
    visit("MakerItem2", event.second_item);
    visit("MakerCount", event.count);
    visit("smalldescription", event.description);
    visit("SpecialEvent", event.special);
    visit("BirdOfferAvai", event.limited_offer_left);
    for (std::size_t place = 0; place < event.winners.size(); ++place) {
        // The first place has the bare keys and the later ones a number from 2: "Fbuid", "Fbuid2",
        // "Fbuid3".
        const std::string suffix = place == 0 ? "" : platform::concat(place + 1);
        visit("Fbuid" + suffix, event.winners[place].id);
        visit("Link" + suffix, event.winners[place].link);
        visit("LastCodeEntred" + suffix, event.winners[place].entered_code);
    }
}

template <typename Record>
Record read(const Json& json) {
    Record record;
    const Reader reader{json};
    visitFields(record, reader);
    return record;
}

template <typename Record>
Json write(const Record& record) {
    Writer writer;
    visitFields(record, writer);
    // The move is spelled out because a member of a local variable isn't moved implicitly on
    // return; without it the whole JSON would be copied.
    return std::move(writer.record);
}

void Reader::operator()(Key key, std::vector<ConfigRecord::Reward>& out) const {
    const Json& list = platform::field(record, key);
    // Anything but an array leaves the list empty, as read() began with a fresh record.
    if (!list.is_array()) return;
    for (const Json& reward : list) out.push_back(read<ConfigRecord::Reward>(reward));
}

void Writer::operator()(const std::string& key, const std::vector<ConfigRecord::Reward>& rewards) {
    Json& list = record[key] = Json::array();
    for (const ConfigRecord::Reward& reward : rewards) list.push_back(write(reward));
}

}  // namespace

PlayerRecord PlayerRecord::parse(const Json& record) {
    auto player = read<PlayerRecord>(record);
    // This flag can add a ban but not lift one: false or missing here leaves what "Sesi" said.
    if (platform::boolField(record, kSecondBanKey) == true) player.banned = true;
    return player;
}

Json PlayerRecord::toJson() const {
    Json record = write(*this);
    // Both keys get the same value. If a lifted ban were written to one alone, a true left under
    // the other would bring it back at the next parse.
    record[kSecondBanKey] = banned;
    return record;
}

PlayersAllRecord PlayersAllRecord::parse(const Json& record) {
    return read<PlayersAllRecord>(record);
}
Json PlayersAllRecord::toJson() const {
    return write(*this);
}

ConfigRecord ConfigRecord::parse(const Json& record) {
    return read<ConfigRecord>(record);
}
Json ConfigRecord::toJson() const {
    return write(*this);
}

EventRecord EventRecord::parse(const Json& record) {
    return read<EventRecord>(record);
}
Json EventRecord::toJson() const {
    return write(*this);
}

}  // namespace quorvale
