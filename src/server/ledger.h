#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/ids.h"
#include "platform/signal.h"

namespace quorvale::server {

class Store;
struct Standing;

enum class Currency { kCoins, kGreenCash, kPremiumCash, kCasinoTokens };

// Something that can be owned: a currency or an item.
class Asset {
public:
    Asset(Currency currency);
    Asset(const ItemCode& item);

private:
    friend class Ledger;

    std::string key_;
    std::optional<Currency> currency_;
};

// Somewhere that assets are.
class Account {
public:
    // A player's vault and balances.
    static Account of(const PlayerId& player);
    static Account storageOf(const PlayerId& player);
    // Held by the server for a while, for example "auction:12".
    static Account escrow(std::string_view name);
    // Where a rule, for example "coin shop", takes what it creates from and puts what it uses up. The only kind of
    // account that can go below zero: so all accounts together always hold nothing, and a trade never touches one.
    static Account mint(std::string_view rule);
    // The same mint, but what it gives stays with the player who gets it: a welcome, or a prize for nothing but time.
    static Account keptMint(std::string_view rule);

private:
    friend class Ledger;
    enum class Kind { kVault, kStorage, kEscrow, kMint };

    Account(Kind kind, std::string_view name, bool keeps = false) : kind_(kind), name_(name), keeps_(keeps) {}

    std::string_view kindWord() const;
    bool isPlayers() const { return kind_ == Kind::kVault || kind_ == Kind::kStorage; }

    Kind kind_;
    std::string name_;
    bool keeps_;
};

// Who owns what. Every change of ownership is one call of `move`.
class Ledger {
public:
    explicit Ledger(Store& store) : store_(store) {}

    // Only inside Realm::transact. Throws Refusal for an unknown player or item, a count below one, a balance that
    // would go negative, or one that would overflow.
    //
    // Part of a player's holding may be kept: it stays with them. It moves with them between their vault and their
    // storage, and may be used up by the house (a mint), but it never goes to another player or an escrow: that is
    // refused with refusal::kKeptWithYou. What leaves a holding is its free part first. What a keeping mint gives is
    // kept, and so is all that the house gives a player in a transaction in which they paid it with something kept:
    // what they bought, opened or won with it.
    void move(const Account& from, const Account& to, const Asset& asset, std::int64_t count);

    std::int64_t count(const Account& account, const Asset& asset) const;
    // What of that stays with its player.
    std::int64_t kept(const Account& account, const Asset& asset) const;
    // What of that may go to another player.
    std::int64_t passable(const Account& account, const Asset& asset) const;
    std::map<ItemCode, std::int64_t> items(const Account& account) const;
    // Whose vaults hold the most of the currency, and of equals the older player; a page at a time.
    std::vector<Standing> richest(Currency currency, std::int64_t limit, std::int64_t offset) const;
    // The players whose vault or storage holds the item, in the order of their ids.
    std::vector<PlayerId> ownersOf(const ItemCode& item) const;

    // After a commit, for each item of which a player's vault has lost its last unit.
    platform::Signal<const PlayerId&, const ItemCode&> item_left_vault;
    // The same while the transaction is still open, for what must be stored together with it.
    platform::Signal<const PlayerId&, const ItemCode&> item_leaving_vault;
    // While the transaction is still open, for each move of an item, of any count and between any accounts.
    platform::Signal<const ItemCode&> item_moving;

private:
    struct Given {
        Account to;
        Asset asset;
        std::int64_t count;
    };
    // What the house gave in one transaction, and whom it was paid with something kept, until its commit.
    struct FromTheHouse {
        std::vector<Given> given;
        std::set<std::string> paid_with_kept;
    };

    // Returns the new balance.
    std::int64_t add(const Account& account, const Asset& asset, std::int64_t change);
    void addKept(const Account& account, const Asset& asset, std::int64_t change);
    FromTheHouse& fromTheHouse();
    void keepWhatWasBought(const FromTheHouse& house);

    Store& store_;
    // The open transaction's, held by the step that ends it.
    std::weak_ptr<FromTheHouse> from_the_house_;
};

}  // namespace quorvale::server
