#include "server/players.h"

#include "common/refusals.h"
#include "platform/json.h"
#include "platform/string_tools.h"
#include "server/database.h"
#include "server/ledger.h"
#include "server/single_spaced.h"
#include "server/store.h"

namespace quorvale::server {
namespace {

constexpr std::int64_t kBeforeFirstId = 100000;
// It marks the game's own auctions.
constexpr std::string_view kReservedNameKey = "quorvale team";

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

// "" for a player without a name, who is in no index.
std::string keyOfField(const std::optional<std::string>& html) {
    return html && *html != kUnregisteredName ? keyOf(plainName(*html)) : "";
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
        if (key == kReservedNameKey || findByName(key).value_or(record.id) != record.id) {
            throw Refusal{refusal::kNameTaken};
        }
    }
    for (const auto& balance : kBalances) record.*balance.first = 0;
    store_.database().write("REPLACE INTO players VALUES (?, nullif(?, ''), nullif(?, ''), ?)",
                            {record.id, name_key, chat_key, platform::writeJson(record.toJson())});
}

}  // namespace quorvale::server
