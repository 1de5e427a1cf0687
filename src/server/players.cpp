/*
 * Stores each player as a row of JSON beside two lookup keys, made from the name and the chat name
 * by dropping tags, lowering case and singling blanks. Both create and update end in save, which
 * checks changed names before it writes, so a refused name leaves the row as it was. Balances take
 * another path: save writes them as zero, and find fills them in from the ledger.
 */
#include "server/players.h"

#include <algorithm>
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

// Added to the store's running number, so that number 1 gives the id 100001.
constexpr std::int64_t kBeforeFirstId = 100000;
constexpr char kLooksTaken[] = "That name looks too much like another player's.";

// The looks of the stored names are worked out again this many players at a time.
constexpr std::int64_t kPlayersAtATime = 5000;

// A balance missing from this table would be stored with the record and read back from there, not
// from the ledger.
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
        if (*field) names.push_back(singleSpaced(plainName(**field)));
    }
    return names;
}

}  // namespace

// Both brackets are dropped wherever they stand, so "<b>Al</b>" gives "Al". A "<" that is never
// closed hides the rest of the name.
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

Players::Players(Store& store, const Ledger& ledger)
    : store_(store), ledger_(ledger), looks_(store.database(), "player", kLooksTaken) {
    if (looks_.areCurrent()) return;
    // All batches share one transaction, so that no other program finds the looks half rebuilt.
    const auto made = store_.transact([&] {
        // Another program on the world may have done it in the meantime.
        if (looks_.areCurrent()) return;
        looks_.startAnew();
        for (std::string after;;) {
            const std::vector<Database::Row> rows = store_.database().rows(
                "SELECT id, json FROM players WHERE id > ? ORDER BY id LIMIT ?", {after, kPlayersAtATime});
            if (rows.empty()) break;
            for (const Database::Row& row : rows) {
                looks_.keep(row[0], plainNamesOf(PlayerRecord::parse(platform::Json::parse(row[1]))));
            }
            // The next batch starts past the last id read, in the order that the query sorts by,
            // so no player is skipped or read twice.
            after = rows.back()[0];
        }
    });
    if (!made) throw std::runtime_error(made.error().text);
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
    // One key is held against both columns, so a name is taken if another player has it as either
    // name or chat name.
    return store_.database().text("SELECT id FROM players WHERE name_key = ?1 OR chat_key = ?1", {keyOf(plain_name)});
}

std::vector<PlayerId> Players::ids() const {
    // The length comes first so that ids made of digits sort as numbers: 99999 before 100000.
    return store_.database().column("SELECT id FROM players ORDER BY length(id), id");
}

std::vector<PlayerId> Players::namedFrom(std::string_view start, int limit) const {
    return store_.database().column("SELECT id FROM players WHERE name_key >= ? ORDER BY name_key LIMIT ?",
                                    {keyOf(start), limit});
}

void Players::update(const PlayerId& id, const std::function<void(PlayerRecord&)>& change) {
    std::optional<PlayerRecord> record = find(id);
    if (!record) throw Refusal{refusal::kNoSuchPlayer};
    // Must be read before the change, since save compares against it to see whether the names need
    // checking.
    const std::vector<std::string> names_before = plainNamesOf(*record);
    change(*record);
    // Undoes any change of the id, which would otherwise write the record over another player's
    // row.
    record->id = id;
    save(std::move(*record), names_before);
    // The id is captured by value, as the caller's reference may be gone by the time of the
    // commit.
    store_.afterCommit([this, id] { updated.emit(id); });
}

PlayerId Players::create(const std::string& name) {
    const PlayerId id = platform::concat(kBeforeFirstId + store_.nextNumber("players"));
    // With no names before, save treats both names as new and checks them.
    save({.id = id, .name = name, .first_name = name, .used_tries = 0}, {});
    return id;
}

void Players::save(PlayerRecord record, const std::vector<std::string>& names_before) {
    const std::string name_key = keyOfField(record.name);
    const std::string chat_key = keyOfField(record.first_name);
    if (const std::vector<std::string> names = plainNamesOf(record); names != names_before) {
        for (const std::string& key : {name_key, chat_key}) {
            // A key that nobody has counts as the player's own, so only a different owner refuses
            // it. A player may thus change "Al" to "AL".
            if (findByName(key).value_or(record.id) != record.id) throw Refusal{refusal::kNameTaken};
        }
        looks_.claim(record.id, names);
    }
    for (const auto& balance : kBalances) record.*balance.first = 0;
    // An empty key becomes null, which no comparison matches, so players without a name don't
    // clash with each other.
    store_.database().write("REPLACE INTO players VALUES (?, nullif(?, ''), nullif(?, ''), ?)",
                            {record.id, name_key, chat_key, platform::writeJson(record.toJson())});
}

}  // namespace quorvale::server
