#include "server/lobby/scratch_cards.h"

#include "common/messages/shops.h"
#include "platform/json.h"
#include "server/prizes.h"

namespace quorvale::server {
namespace {

// By player.
constexpr std::string_view kCardsTable = "scratch_cards";

}  // namespace

ScratchCards::ScratchCards(Realm& realm) : realm_(realm), pools_(realm.world()) {
    realm.lobby.routes.on(msg::kClaimScratchPrize, *this, &ScratchCards::claim);
    realm.lobby.routes.on(msg::kStart, *this, [this](Member& member) {
        if (openCards(member.player()) > 0) member.send(msg::kScratchCardOffered);
    });
}

void ScratchCards::offer(const PlayerId& player) {
    const auto noted = realm_.transact([&] {
        realm_.store.put(kCardsTable, player, {{"open", openCards(player) + 1}});
    });
    if (noted) realm_.lobby.sendTo(player, platform::Message::of(msg::kScratchCardOffered));
}

void ScratchCards::claim(Member& member, const std::string& choice) {
    const PlayerId& player = member.player();
    const platform::Json& described = platform::field(platform::field(realm_.data("gifts"), "scratch_card"), choice);
    Bundle prize;
    const auto paid = realm_.transact([&] {
        const std::int64_t cards = openCards(player);
        if (cards < 1) throw Refusal{"You have no scratch card."};
        if (described.is_null()) throw Refusal{"The card has no such prize."};
        realm_.store.put(kCardsTable, player, {{"open", cards - 1}});
        prize = drawPrize(described, pools_, realm_.random);
        prize.move(realm_.ledger, Account::mint("scratch cards"), Account::of(player));
    });
    if (!paid) return member.send(msg::kAlert, paid.error().text);
    presentPrize(realm_, player, prize);
}

std::int64_t ScratchCards::openCards(const PlayerId& player) const {
    const auto record = realm_.store.get(kCardsTable, player);
    return record ? platform::integerField(*record, "open").value_or(0) : 0;
}

}  // namespace quorvale::server
