/*
 * Counts each player's unscratched cards and pays one prize for each. offer() adds a card, the
 * start handler shows a waiting one again, and claim() takes one off and pays for it in the same
 * transaction. A second count tells how many of the cards came while the account was new, and
 * decides which mint pays the prize.
 */
#include "server/lobby/scratch_cards.h"

#include "common/messages/shops.h"
#include "platform/json.h"
#include "server/prizes.h"
#include "server/welcome.h"

namespace quorvale::server {
namespace {

// By player: the cards to scratch, and how many of them came while the account was new.
constexpr std::string_view kCardsTable = "scratch_cards";
constexpr const char* kOpenKey = "open";
constexpr const char* kKeptKey = "kept";

constexpr std::string_view kHouse = "scratch cards";

}  // namespace

ScratchCards::ScratchCards(Realm& realm) : realm_(realm), pools_(realm.world()) {
    realm.lobby.routes.on(msg::kClaimScratchPrize, *this, &ScratchCards::claim);
    realm.lobby.routes.on(msg::kStart, *this, [this](Member& member) {
        if (openCards(member.player()) > 0) member.send(msg::kScratchCardOffered);
    });
}

void ScratchCards::offer(const PlayerId& player) {
    const auto noted = realm_.transact([&] {
        // A new player with no cards goes to 1 open and 1 kept. A card that comes after the
        // account has stopped being new makes that 2 open and still 1 kept.
        const std::int64_t kept = keptCards(player) + (realm_.rule<Welcome>().isNew(player) ? 1 : 0);
        realm_.store.put(kCardsTable, player, {{kOpenKey, openCards(player) + 1}, {kKeptKey, kept}});
    });
    // Sent only once the card is stored, so a claim that answers it at once finds the card.
    if (noted) realm_.lobby.sendTo(player, platform::Message::of(msg::kScratchCardOffered));
}

void ScratchCards::claim(Member& member, const std::string& choice) {
    const PlayerId& player = member.player();
    // This is null for a choice that the data doesn't list. It is refused below, after the check
    // for a card.
    const platform::Json& described = platform::field(platform::field(realm_.data("gifts"), "scratch_card"), choice);
    Bundle prize;
    const auto paid = realm_.transact([&] {
        const std::int64_t cards = openCards(player);
        if (cards < 1) throw Refusal{"You have no scratch card."};
        if (described.is_null()) throw Refusal{"The card has no such prize."};
        // The cards of the account's first hour are scratched first.
        const std::int64_t kept = keptCards(player);
        // With 2 open and 1 kept, the first claim leaves 1 and 0 and is paid by the kept mint. The
        // second leaves 0 and 0 and is paid by the ordinary one, and the lower bound stops the
        // kept count from falling to -1.
        realm_.store.put(kCardsTable, player, {{kOpenKey, cards - 1}, {kKeptKey, std::max<std::int64_t>(kept - 1, 0)}});
        prize = drawPrize(described, pools_, realm_.random);
        // Uses the count from before this claim, as the card being scratched is still part of it.
        prize.move(realm_.ledger, kept > 0 ? Account::keptMint(kHouse) : Account::mint(kHouse), Account::of(player));
    });
    if (!paid) return member.send(msg::kAlert, paid.error().text);
    presentPrize(realm_, player, prize);
}

// A player without a row has no cards.
std::int64_t ScratchCards::openCards(const PlayerId& player) const {
    const auto record = realm_.store.get(kCardsTable, player);
    return record ? platform::integerField(*record, kOpenKey).value_or(0) : 0;
}

std::int64_t ScratchCards::keptCards(const PlayerId& player) const {
    const auto record = realm_.store.get(kCardsTable, player);
    return record ? platform::integerField(*record, kKeptKey).value_or(0) : 0;
}

}  // namespace quorvale::server
