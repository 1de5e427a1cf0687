/*
 * Keeps who owns what as rows in the database and changes them in one way: move takes from one
 * account with add, gives to the other with add, and corrects the kept parts with addKept. A
 * balance of zero has no row in holdings, and nothing kept has no row in kept. What the plain
 * house mints give is remembered for the open transaction and settled just before its commit, when
 * it is known who paid with something kept. A refusal can come after the first write, so the
 * caller's transaction has to undo it.
 */
#include "server/ledger.h"

#include <algorithm>
#include <array>

#include "common/catalogue.h"
#include "common/item_lists.h"
#include "common/refusals.h"
#include "platform/string_tools.h"
#include "server/database.h"
#include "server/standings.h"
#include "server/store.h"

namespace quorvale::server {
namespace {

// As the database spells them. No item code begins like a currency's key.
constexpr char kCurrencyMark = '$';
// Indexed by Account::Kind, so both orders must match. These words are stored in the rows, and
// richest and ownersOf spell two of them out in their SQL.
constexpr std::array<std::string_view, 4> kAccountKinds = {"vault", "storage", "escrow", "mint"};

struct CurrencyRow {
    std::string_view key;
    std::string_view name;
};

// In the order of the Currency enum, whose value is the index: kCasinoTokens is 3 and finds
// "$casino_tokens".
constexpr auto kCurrencies = std::to_array<CurrencyRow>({
    {"$coins", "coins"},
    {"$green_cash", "green cash"},
    {"$premium_cash", "premium cash"},
    {"$casino_tokens", "casino tokens"},
});

const CurrencyRow& rowOf(Currency currency) {
    return kCurrencies[static_cast<std::size_t>(currency)];
}

}  // namespace

Asset::Asset(Currency currency) : key_(rowOf(currency).key), currency_(currency) {}

// A code that a peer made up must not be able to name a currency.
Asset::Asset(const ItemCode& item) : key_(item.starts_with(kCurrencyMark) ? "" : item) {}

Account Account::of(const PlayerId& player) {
    return {Kind::kVault, player};
}
Account Account::storageOf(const PlayerId& player) {
    return {Kind::kStorage, player};
}
Account Account::escrow(std::string_view name) {
    return {Kind::kEscrow, name};
}
Account Account::mint(std::string_view rule) {
    return {Kind::kMint, rule};
}
// The flag is not part of the stored key, so this shares one balance with the mint of the same
// name.
Account Account::keptMint(std::string_view rule) {
    return {Kind::kMint, rule, true};
}

std::string_view Account::kindWord() const {
    return kAccountKinds[static_cast<std::size_t>(kind_)];
}

void Ledger::move(const Account& from, const Account& to, const Asset& asset, std::int64_t count) {
    if (count < 1) throw Refusal{"The amount must be at least 1."};
    if (!asset.currency_ && !findItem(asset.key_)) throw Refusal{"There is no such item."};
    const bool to_self = from.isPlayers() && to.isPlayers() && to.name_ == from.name_;
    // How much of the move must come out of the kept part. With 10 held and 4 of them kept, 6 are
    // free: moving 8 takes 2 kept ones, moving 6 takes none.
    std::int64_t kept_leaving = 0;
    if (from.isPlayers()) {
        const std::int64_t held = this->count(from, asset);
        // Leaving more than is there is refused as that.
        if (count <= held) kept_leaving = std::max<std::int64_t>(count - (held - kept(from, asset)), 0);
    }
    if (kept_leaving > 0 && !to_self) {
        if (to.kind_ != Account::Kind::kMint) throw Refusal{refusal::kKeptWithYou};
        // This marks the payer for whatever the house gives them in this transaction, before this
        // payment or after it.
        fromTheHouse().paid_with_kept.insert(from.name_);
    }
    const std::int64_t rest = add(from, asset, -count);
    add(to, asset, count);
    // Done after both adds, because addKept cuts the kept part down to the present holding. Kept
    // units sent to the player's own storage would otherwise be cut to what lay there before.
    if (kept_leaving > 0) {
        addKept(from, asset, -kept_leaving);
        if (to_self) addKept(to, asset, kept_leaving);
    }
    if (from.kind_ == Account::Kind::kMint && to.isPlayers()) {
        if (from.keeps_) {
            addKept(to, asset, count);
        } else {
            fromTheHouse().given.push_back({to, asset, count});
        }
    }
    if (!asset.currency_) item_moving.emit(asset.key_);
    // The vault may be filled again before the transaction ends, even by this same move, so an
    // empty one is looked at once more before the commit. Listeners inside the transaction hear of
    // it first, the others after it is stored.
    if (rest == 0 && from.kind_ == Account::Kind::kVault && !asset.currency_) {
        store_.beforeCommit([this, from, asset] {
            if (this->count(from, asset) > 0) return;
            item_leaving_vault.emit(from.name_, asset.key_);
            store_.afterCommit([this, from, asset] { item_left_vault.emit(from.name_, asset.key_); });
        });
    }
}

std::int64_t Ledger::count(const Account& account, const Asset& asset) const {
    return store_.database().integer("SELECT count FROM holdings WHERE kind = ? AND holder = ? AND asset = ?",
                                     {account.kindWord(), account.name_, asset.key_});
}

std::int64_t Ledger::kept(const Account& account, const Asset& asset) const {
    if (!account.isPlayers()) return 0;
    return store_.database().integer("SELECT count FROM kept WHERE kind = ? AND holder = ? AND asset = ?",
                                     {account.kindWord(), account.name_, asset.key_});
}

std::int64_t Ledger::passable(const Account& account, const Asset& asset) const {
    return std::max<std::int64_t>(count(account, asset) - kept(account, asset), 0);
}

std::map<ItemCode, std::int64_t> Ledger::items(const Account& account) const {
    std::map<ItemCode, std::int64_t> held;
    for (const Database::Row& row : store_.database().rows(
             "SELECT asset, count FROM holdings WHERE kind = ? AND holder = ?", {account.kindWord(), account.name_})) {
        if (!row[0].starts_with(kCurrencyMark)) held[row[0]] = std::stoll(row[1]);
    }
    return held;
}

// Ids with equal balances are compared by length first, since as text "10" would come before "9".
std::vector<Standing> Ledger::richest(Currency currency, std::int64_t limit, std::int64_t offset) const {
    std::vector<Standing> richest;
    for (const Database::Row& row :
         store_.database().rows("SELECT holder, count FROM holdings WHERE asset = ? AND kind = 'vault' AND count > 0 "
                                "ORDER BY count DESC, length(holder), holder LIMIT ? OFFSET ?",
                                {rowOf(currency).key, limit, offset})) {
        richest.push_back({row[0], std::stoll(row[1])});
    }
    return richest;
}

std::vector<PlayerId> Ledger::ownersOf(const ItemCode& item) const {
    return store_.database().column(
        "SELECT DISTINCT holder FROM holdings WHERE asset = ? AND kind IN ('vault', 'storage') "
        "ORDER BY length(holder), holder",
        {Asset(item).key_});
}

// Never more than the holding, nor below nothing.
void Ledger::addKept(const Account& account, const Asset& asset, std::int64_t change) {
    // Callers pass players' accounts, whose holdings can't go below zero; a negative upper bound
    // would make std::clamp undefined.
    const std::int64_t kept = std::clamp(this->kept(account, asset) + change, std::int64_t{0}, count(account, asset));
    Database& database = store_.database();
    if (kept == 0) {
        database.write("DELETE FROM kept WHERE kind = ? AND holder = ? AND asset = ?",
                       {account.kindWord(), account.name_, asset.key_});
    } else {
        database.write("REPLACE INTO kept VALUES (?, ?, ?, ?)", {account.kindWord(), account.name_, asset.key_, kept});
    }
}

// The house may give before it is paid, as a shop does, so what was bought is known only once the transaction is whole.
// A part of it that was undone takes its steps with it, and so its record if it began there.
Ledger::FromTheHouse& Ledger::fromTheHouse() {
    std::shared_ptr<FromTheHouse> house = from_the_house_.lock();
    if (!house) {
        house = std::make_shared<FromTheHouse>();
        from_the_house_ = house;
        store_.beforeCommit([this, house] { keepWhatWasBought(*house); });
    }
    return *house;
}

void Ledger::keepWhatWasBought(const FromTheHouse& house) {
    // Cleared first, so that a move made by a later step before the commit opens a new record with
    // a step of its own.
    from_the_house_.reset();
    for (const Given& given : house.given) {
        // Some may have been passed on or used up since. If 5 were given and 1 is left, addKept
        // marks just that 1.
        if (house.paid_with_kept.contains(given.to.name_)) addKept(given.to, given.asset, given.count);
    }
}

std::int64_t Ledger::add(const Account& account, const Asset& asset, std::int64_t change) {
    Database& database = store_.database();
    const bool is_players = account.kind_ == Account::Kind::kVault || account.kind_ == Account::Kind::kStorage;
    if (is_players && !database.text("SELECT id FROM players WHERE id = ?", {account.name_})) {
        throw Refusal{refusal::kNoSuchPlayer};
    }
    const std::int64_t before = count(account, asset);
    std::int64_t balance = 0;
    if (__builtin_add_overflow(before, change, &balance)) throw Refusal{"That amount is too large."};
    if (balance < 0 && account.kind_ != Account::Kind::kMint) {
        throw Refusal{platform::concat("Not enough ", asset.currency_ ? rowOf(*asset.currency_).name : "items", "!")};
    }
    if (balance == 0) {
        database.write("DELETE FROM holdings WHERE kind = ? AND holder = ? AND asset = ?",
                       {account.kindWord(), account.name_, asset.key_});
    } else {
        database.write("REPLACE INTO holdings VALUES (?, ?, ?, ?)",
                       {account.kindWord(), account.name_, asset.key_, balance});
    }
    if (is_players && !asset.currency_) {
        // The standing counts a holding only up to the cap. Were the cap 100, going from 90 to 120
        // would add 10, and from 120 to 130 nothing.
        addToStanding(database, standing::kUnits, account.name_,
                      std::min(balance, kLargestListedCount) - std::min(before, kLargestListedCount));
    }
    return balance;
}

}  // namespace quorvale::server
