/*
 * Sells a player the next rank for green cash and, for some ranks, an item as well. Payment and
 * the new rank belong to one transaction, so a refusal at any step leaves the player's goods and
 * record as they were. The kRankUp reply follows whether or not anything was bought.
 */
#include "server/lobby/ranks.h"

#include "common/catalogue.h"
#include "common/messages/standing.h"
#include "common/rank_ladder.h"
#include "platform/string_tools.h"

namespace quorvale::server {

Ranks::Ranks(Realm& realm) : realm_(realm) {
    realm.lobby.routes.on(msg::kRankUp, *this, [this](Member& member, const std::string& answer) {
        if (answer == msg::kYes) buyNext(member);
        member.send(msg::kRankUp);
    });
    // Every record is served with its ranks, so there is nothing to bring up to date.
    realm.lobby.routes.on(msg::kUpdateRanks, *this, [](Member& member) { member.send(msg::kRankUp); });
}

void Ranks::buyNext(Member& member) {
    const Account buyer = Account::of(member.player());
    const Account mint = Account::mint("ranks");
    const auto done = realm_.transact([&] {
        // Read inside the transaction, so the rank is chosen from the same state that the payment
        // changes.
        const Rank* rank = nextRank(realm_.players.find(member.player())->ranks);
        if (!rank) throw Refusal{"You own every rank."};
        realm_.ledger.move(buyer, mint, Currency::kGreenCash, rank->price);
        if (const ItemCode item(rank->item); !item.empty()) {
            // The cash has moved by now, and the throw gives it back. Counting first lets the
            // refusal name the item.
            if (realm_.ledger.count(buyer, item) == 0) {
                throw Refusal{
                    platform::concat("This rank also needs a ", itemName(item), " from the trade cash shop.")};
            }
            realm_.ledger.move(buyer, mint, item, 1);
        }
        realm_.players.update(member.player(), [rank](PlayerRecord& record) {
            // The ranks add up, while the level is replaced by the newest rank's badge.
            record.ranks.emplace(rank->key);
            record.level = rank->badge;
        });
    });
    if (!done) return member.send(msg::kAlert, done.error().text);
    realm_.refresh(member.player());
}

}  // namespace quorvale::server
