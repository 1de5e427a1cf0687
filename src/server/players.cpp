#include "server/players.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "common/refusals.h"
#include "platform/json.h"
#include "platform/string_tools.h"
#include "server/database.h"
#include "server/ledger.h"
#include "server/look_alikes.h"
#include "server/single_spaced.h"
#include "server/store.h"

namespace quorvale::server {
namespace {

constexpr std::int64_t kBeforeFirstId = 100000;
constexpr char kLooksTaken[] = "That name looks too much like another player's.";

// The looks of each player's names. What looks alike is for the Unicode data in use to say, so this is worked out
// anew at each start, from the names themselves, and is no part of the file.
constexpr std::string_view kLooksTable = R"(
    CREATE TEMP TABLE name_looks (player TEXT, look TEXT, PRIMARY KEY (player, look)) WITHOUT ROWID;
    CREATE INDEX temp.name_looks_by_look ON name_looks (look);
)";

constexpr std::pair<std::int64_t PlayerRecord::*, Currency> kBalances[] = {
    {&PlayerRecord::coins, Currency::kCoins},
    {&PlayerRecord::green_cash, Currency::kGreenCash},
    {&PlayerRecord::premium_cash, Currency::kPremiumCash},
    {&PlayerRecord::casino_tokens, Currency::kCasinoTokens},
};

// Names that read the same have the same key; blanks count as HTML shows them.
std::string keyOf(std::string_view plain_name) {
    return singleSpaced(platform::lowerCase(plain_name));
}

bool hasName(const std::optional<std::string>& html) {
    return html && *html != kUnregisteredName;
}

// "" for a player without a name, who is in no index.
std::string keyOfField(const std::optional<std::string>& html) {
    return hasName(html) ? keyOf(plainName(*html)) : "";
}

// Of the name and the chat name, each shown as HTML shows it.
std::vector<std::string> plainNamesOf(const PlayerRecord& record) {
    std::vector<std::string> names;
    for (const auto* field : {&record.name, &record.first_name}) {
        if (hasName(*field)) names.push_back(singleSpaced(plainName(**field)));
    }
    return names;
}

}  // namespace

std::string plainName(std::string_view html) {
    std::string plain;
    bool in_tag = false;
    for (const char c : html) {
        if (c == '<' || c == '>') {
            in_tag = c == '<';
        } else if (!in_tag) {
            plain += c;
        }
    }
    return plain;
}

Players::Players(Store& store, const Ledger& ledger) : store_(store), ledger_(ledger) {
    Database& database = store_.database();
    database.run(std::string(kLooksTable));
    const auto filled = store_.transact([&] {
        for (const auto& row : database.rows("SELECT json, id FROM players")) {
            PlayerRecord record = PlayerRecord::parse(platform::Json::parse(row[0]));
            record.id = row[1];
            keepLooks(record, false);
        }
    });
    if (!filled) throw std::runtime_error(filled.error().text);
}

std::optional<PlayerRecord> Players::find(const PlayerId& id) const {
    const auto text = store_.database().text("SELECT json FROM players WHERE id = ?", {id});
    if (!text) return std::nullopt;
    PlayerRecord record = PlayerRecord::parse(platform::Json::parse(*text));
    for (const auto& [balance, currency] : kBalances) record.*balance = ledger_.count(Account::of(id), currency);
    return record;
}

std::string Players::nameOf(const PlayerId& id) const {
    return find(id).value_or(PlayerRecord()).name.value_or("");
}

std::optional<PlayerId> Players::findByName(std::string_view plain_name) const {
    return store_.database().text("SELECT id FROM players WHERE name_key = ?1 OR chat_key = ?1", {keyOf(plain_name)});
}

std::vector<PlayerId> Players::ids() const {
    return store_.database().column("SELECT id FROM players ORDER BY length(id), id");
}

std::vector<PlayerId> Players::namedFrom(std::string_view start, int limit) const {
    return store_.database().column("SELECT id FROM players WHERE name_key >= ? ORDER BY name_key LIMIT ?",
                                    {keyOf(start), limit});
}

void Players::update(const PlayerId& id, const std::function<void(PlayerRecord&)>& change) {
    std::optional<PlayerRecord> record = find(id);
    if (!record) throw Refusal{refusal::kNoSuchPlayer};
    change(*record);
    record->id = id;
    save(std::move(*record));
    store_.afterCommit([this, id] { updated.emit(id); });
}

PlayerId Players::create(const std::string& name) {
    const PlayerId id = platform::concat(kBeforeFirstId + store_.nextNumber("players"));
    save({.id = id, .name = name, .first_name = name, .used_tries = 0});
    return id;
}

void Players::save(PlayerRecord record) {
    const std::string name_key = keyOfField(record.name);
    const std::string chat_key = keyOfField(record.first_name);
    for (const std::string& key : {name_key, chat_key}) {
        if (findByName(key).value_or(record.id) != record.id) throw Refusal{refusal::kNameTaken};
    }
    keepLooks(record, true);
    for (const auto& balance : kBalances) record.*balance.first = 0;
    store_.database().write("REPLACE INTO players VALUES (?, nullif(?, ''), nullif(?, ''), ?)",
                            {record.id, name_key, chat_key, platform::writeJson(record.toJson())});
}

// Names that the player holds already keep working, even where an older rule let two players have names that look
// alike.
void Players::keepLooks(const PlayerRecord& record, bool check_new_names) {
    Database& database = store_.database();
    const std::vector<std::string> held =
        database.column("SELECT look FROM name_looks WHERE player = ? ORDER BY look", {record.id});
    const auto is_held = [&](const std::string& look) { return std::ranges::binary_search(held, look); };
    std::set<std::string> looks;
    for (const std::string& name : plainNamesOf(record)) {
        const std::vector<std::string> name_looks = looksOf(name);
        looks.insert(name_looks.begin(), name_looks.end());
        if (!check_new_names || std::ranges::all_of(name_looks, is_held)) continue;
        if (const auto reason = whyMisleading(name)) throw Refusal{*reason};
        for (const std::string& look : name_looks) {
            if (database.integer("SELECT 1 FROM name_looks WHERE look = ? AND player != ?", {look, record.id})) {
                throw Refusal{kLooksTaken};
            }
        }
    }
    if (std::ranges::equal(looks, held)) return;
    database.write("DELETE FROM name_looks WHERE player = ?", {record.id});
    for (const std::string& look : looks) database.write("INSERT INTO name_looks VALUES (?, ?)", {record.id, look});
}

}  // namespace quorvale::server
