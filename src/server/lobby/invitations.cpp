#include "server/lobby/invitations.h"

#include "common/catalogue.h"
#include "common/messages/events.h"
#include "platform/json.h"
#include "server/calendar.h"
#include "server/tasks/sign_in_check.h"

namespace quorvale::server {
namespace {

using platform::concat;
using platform::Json;

// Both by player.
constexpr std::string_view kFirstSignInTable = "first_sign_in";
constexpr std::string_view kInvitedTable = "invited";

constexpr std::int64_t kFirstMonday = 4 * kDay;

}  // namespace

Invitations::Invitations(Realm& realm) : realm_(realm) {
    realm.rule<SignInCheck>().signing_in.connect(*this, std::bind_front(&Invitations::signIn, this));
    realm.lobby.routes.on(msg::kOpenInvitation, *this, &Invitations::open);
    realm.lobby.routes.on(msg::kReceiveInvite, *this, &Invitations::receive);
}

// A game words its invitation from the week in the player's record.
void Invitations::signIn(Member& member) {
    const PlayerId& player = member.player();
    const Week week = thisWeek();
    if (realm_.players.find(player)->weekly_item_reset == week.reset) return;
    const auto noted = realm_.transact([&] {
        if (!realm_.store.has(kFirstSignInTable, player)) {
            realm_.store.put(kFirstSignInTable, player, {{"time", realm_.clock.unixTime()}});
        }
        realm_.players.update(player, [&](PlayerRecord& record) {
            record.weekly_item = week.item;
            record.weekly_item_reset = week.reset;
        });
    });
    if (!noted) platform::logWarning("the week's item can't be noted: ", noted.error().text);
}

void Invitations::open(Member& member) {
    const Week week = thisWeek();
    const auto friends = static_cast<std::int32_t>(realm_.players.find(member.player())->invited_log.size());
    member.send(msg::kInvitationOpened, friends, week.item, week.reset);
}

void Invitations::receive(Member& member, const PlayerId& inviter) {
    const PlayerId& player = member.player();
    const std::string name = realm_.players.nameOf(player);
    const ItemCode item = thisWeek().item;
    const auto counted = realm_.transact([&] {
        if (inviter == player) throw Refusal{"You can't use your own invitation."};
        if (!realm_.players.find(inviter)) throw Refusal{"This invitation is not valid."};
        if (realm_.store.has(kInvitedTable, player)) throw Refusal{"You have already accepted an invitation."};
        if (!isNewTo(player, inviter)) throw Refusal{"Invitations are for new players only."};
        realm_.store.put(kInvitedTable, player, {{"by", inviter}});
        realm_.players.update(inviter, [&](PlayerRecord& record) { record.invited_log.push_back(plainName(name)); });
        for (const PlayerId& each : {player, inviter}) {
            realm_.ledger.move(Account::mint("invitations"), Account::of(each), item, 1);
        }
    });
    if (!counted) return member.send(msg::kInvitationRefused, counted.error().text);

    const std::string reward = platform::escapeHtml(itemName(item));
    member.send(msg::kInvitationCounted, concat("Welcome! You and your friend each got: ", reward));
    realm_.lobby.sendTo(
        inviter, platform::Message::of(msg::kCongratz, concat(name, " joined through your link! You got: ", reward)));
    realm_.refresh(player);
    realm_.refresh(inviter);
}

Invitations::Week Invitations::thisWeek() const {
    const std::vector<ItemCode> items = platform::textsField(realm_.data("invitations"), "weekly_items");
    const std::int64_t week = (realm_.clock.unixTime() - kFirstMonday) / kWeek;
    return {items.empty() ? "" : items[week % items.size()], utcText(kFirstMonday + (week + 1) * kWeek, "%F")};
}

// Ids are given out in ascending order.
bool Invitations::isNewTo(const PlayerId& player, const PlayerId& inviter) const {
    const std::int64_t now = realm_.clock.unixTime();
    const Json first = realm_.store.get(kFirstSignInTable, player).value_or(Json());
    return now - platform::integerField(first, "time").value_or(now) < kWeek &&
           platform::parseInteger(player) > platform::parseInteger(inviter);
}

}  // namespace quorvale::server
