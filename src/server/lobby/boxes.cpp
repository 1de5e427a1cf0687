#include "server/lobby/boxes.h"

#include "common/messages/shops.h"
#include "platform/json.h"
#include "server/lobby/tutorial.h"
#include "server/prizes.h"

namespace quorvale::server {
namespace {

// The box is opened at once, but it rattles for this long before the player learns what was in it.
constexpr platform::Duration kSuspense = 1s;
constexpr std::int64_t kMostOffersOfAKind = 3;

}  // namespace

Boxes::Boxes(Realm& realm) : realm_(realm), pools_(realm.world()) {
    realm.lobby.routes.on(msg::kAskForBox, *this, &Boxes::offer);
    realm.rule<Tutorial>().finished.connect(*this, [this](Member& member) { offerAllHeld(member); });
    for (const BoxKind& kind : kBoxKinds) {
        realm.lobby.routes.on(kind.open_request, *this, [this, &kind](Member& member) { open(member, kind); });
    }
}

// The game asks from a vault that may be out of date, and doesn't wait: so a box that has gone is passed over.
void Boxes::offer(Member& member, const std::string& word) {
    const BoxKind* kind = findBoxKind(word);
    if (kind && holds(member.player(), *kind)) member.send(msg::kBoxOffered, word);
}

// The inventory lists no box, so a newcomer would never find those of the starter kit.
void Boxes::offerAllHeld(Member& member) {
    for (const BoxKind& kind : kBoxKinds) {
        if (!holds(member.player(), kind)) continue;
        const std::int64_t held = realm_.ledger.count(Account::of(member.player()), ItemCode(kind.item));
        for (std::int64_t box = 0; box < std::min(held, kMostOffersOfAKind); ++box) {
            member.send(msg::kBoxOffered, kind.word);
        }
    }
}

void Boxes::open(Member& member, const BoxKind& kind) {
    const Account vault = Account::of(member.player());
    const Account mint = Account::mint("boxes");
    Bundle content;
    const auto opened = realm_.transact([&] {
        if (!holds(member.player(), kind)) throw Refusal{"You don't own that box anymore."};
        realm_.ledger.move(vault, mint, ItemCode(kind.item), 1);
        if (!kind.second_item.empty()) realm_.ledger.move(vault, mint, ItemCode(kind.second_item), 1);
        content = drawPrize(platform::field(realm_.data("boxes"), kind.word), pools_, realm_.random);
        content.move(realm_.ledger, mint, vault);
    });
    if (!opened) return member.send(msg::kAlert, opened.error().text);
    realm_.clock.after(member, kSuspense, [this, &member, &kind, content] {
        member.send(msg::kBoxOpened, kind.word);
        presentPrize(realm_, member.player(), content);
    });
}

bool Boxes::holds(const PlayerId& player, const BoxKind& kind) const {
    return kind.isHeld(
        [&](std::string_view item) { return realm_.ledger.count(Account::of(player), ItemCode(item)) > 0; });
}

}  // namespace quorvale::server
