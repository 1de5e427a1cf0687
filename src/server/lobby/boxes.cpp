#include "server/lobby/boxes.h"

#include "common/messages/shops.h"
#include "platform/json.h"
#include "server/prizes.h"

namespace quorvale::server {
namespace {

// The box is opened at once, but it rattles for this long before the player learns what was in it.
constexpr platform::Duration kSuspense = 1s;

}  // namespace

Boxes::Boxes(Realm& realm) : realm_(realm) {
    realm.lobby.routes.on(msg::kAskForBox, *this, &Boxes::offer);
    for (const BoxKind& kind : kBoxKinds) {
        realm.lobby.routes.on(kind.open_request, *this, [this, &kind](Member& member) { open(member, kind); });
    }
}

// The game asks from a vault that may be out of date, and doesn't wait: so a box that has gone is passed over.
void Boxes::offer(Member& member, const std::string& word) {
    const BoxKind* kind = findBoxKind(word);
    if (kind && holds(member.player(), *kind)) member.send(msg::kBoxOffered, word);
}

void Boxes::open(Member& member, const BoxKind& kind) {
    const Account vault = Account::of(member.player());
    const Account mint = Account::mint("boxes");
    Bundle content;
    const auto opened = realm_.transact([&] {
        if (!holds(member.player(), kind)) throw Refusal{"You don't own that box anymore."};
        realm_.ledger.move(vault, mint, ItemCode(kind.item), 1);
        if (!kind.second_item.empty()) realm_.ledger.move(vault, mint, ItemCode(kind.second_item), 1);
        content = drawPrize(platform::field(realm_.data("boxes"), kind.word), realm_.random);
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
