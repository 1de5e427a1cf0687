#include "server/lobby/invitations.h"

#include <optional>

#include "common/catalogue.h"
#include "common/messages/events.h"
#include "common/messages/shell.h"
#include "platform/json.h"
#include "server/calendar.h"
#include "server/lobby/play_time.h"
#include "server/tasks/sign_in_check.h"
#include "server/welcome.h"

namespace quorvale::server {
namespace {

using platform::concat;
using platform::Json;

// By player.
constexpr std::string_view kFirstSignInTable = "first_sign_in";
// By invitee: who invited them, and while their reward waits, its item and what they have played since.
constexpr std::string_view kInvitedTable = "invited";
constexpr const char* kOwedKey = "owed";
constexpr const char* kPlayedKey = "played";
// By inviter: the rewards of the week.
constexpr std::string_view kRewardsTable = "invitation_rewards";

constexpr std::int64_t kFirstMonday = 4 * kDay;

constexpr std::string_view kHouse = "invitations";

}  // namespace

Invitations::Invitations(Realm& realm) : realm_(realm) {
    realm.rule<SignInCheck>().signing_in.connect(*this, std::bind_front(&Invitations::signIn, this));
    realm.rule<PlayTime>().counted.connect(*this, std::bind_front(&Invitations::played, this));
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
    const ItemCode item = thisWeek().item;
    const auto counted = realm_.transact([&] {
        if (inviter == player) throw Refusal{"You can't use your own invitation."};
        if (!realm_.players.find(inviter)) throw Refusal{"This invitation is not valid."};
        if (realm_.store.has(kInvitedTable, player)) throw Refusal{"You have already accepted an invitation."};
        if (!isNewTo(player, inviter)) throw Refusal{"Invitations are for new players only."};
        // A reward that could never be paid is refused now, as the ledger would refuse it then.
        if (!findItem(item)) throw Refusal{"There is no such item."};
        realm_.store.put(kInvitedTable, player, {{"by", inviter}, {kOwedKey, item}, {kPlayedKey, 0}});
    });
    if (!counted) return member.send(msg::kInvitationRefused, counted.error().text);
    member.send(msg::kInvitationCounted,
                concat("Welcome! Once you have played for ", rewards().after_seconds / kMinute,
                       " minutes, your friend's invitation brings you: ", platform::escapeHtml(itemName(item))));
}

void Invitations::played(const PlayerId& player, std::int64_t seconds) {
    const auto invited = realm_.store.get(kInvitedTable, player);
    // Those who came before rewards waited for play were paid at once.
    if (!invited || !invited->contains(kOwedKey)) return;
    const PlayerId inviter = platform::textField(*invited, "by").value_or("");
    const ItemCode item = platform::textField(*invited, kOwedKey).value_or("");
    const std::int64_t played = platform::integerField(*invited, kPlayedKey).value_or(0) + seconds;
    const auto noted = realm_.transact([&] {
        if (played < rewards().after_seconds) {
            realm_.store.put(kInvitedTable, player, {{"by", inviter}, {kOwedKey, item}, {kPlayedKey, played}});
        } else {
            realm_.store.put(kInvitedTable, player, {{"by", inviter}});
            pay(player, inviter, item);
        }
    });
    if (!noted) platform::logWarning("an invitation's reward can't be paid: ", noted.error().text);
}

void Invitations::pay(const PlayerId& player, const PlayerId& inviter, const ItemCode& item) {
    const std::string name = realm_.players.nameOf(player);
    const std::string reward = platform::escapeHtml(itemName(item));
    realm_.ledger.move(realm_.rule<Welcome>().handout(player, kHouse), Account::of(player), item, 1);
    const auto thanks = platform::Message::of(msg::kCongratz, concat("Thanks for playing! You got: ", reward));
    std::optional<platform::Message> told;
    if (realm_.players.find(inviter)) {
        realm_.players.update(inviter, [&](PlayerRecord& record) { record.invited_log.push_back(plainName(name)); });
        if (takeReward(inviter)) {
            // Paid for an account that signed up, as a welcome is: so it is kept too.
            realm_.ledger.move(Account::keptMint(kHouse), Account::of(inviter), item, 1);
            told = platform::Message::of(msg::kCongratz, concat(name, " joined through your link! You got: ", reward));
        } else {
            told = platform::Message::of(msg::kAlert, concat(name, " joined through your link! You have had the ",
                                                             rewards().a_week, " rewards of this week."));
        }
    }
    realm_.store.afterCommit([this, player, inviter, thanks, told] {
        realm_.lobby.sendTo(player, thanks);
        realm_.refresh(player);
        if (!told) return;
        realm_.lobby.sendTo(inviter, *told);
        realm_.refresh(inviter);
    });
}

bool Invitations::takeReward(const PlayerId& inviter) {
    const std::string week = thisWeek().reset;
    const Json taken = realm_.store.get(kRewardsTable, inviter).value_or(Json());
    const std::int64_t count =
        platform::textField(taken, "week") == week ? platform::integerField(taken, "count").value_or(0) : 0;
    if (count >= rewards().a_week) return false;
    realm_.store.put(kRewardsTable, inviter, {{"week", week}, {"count", count + 1}});
    return true;
}

Invitations::Week Invitations::thisWeek() const {
    const std::vector<ItemCode> items = platform::textsField(realm_.data("invitations"), "weekly_items");
    const std::int64_t week = (realm_.clock.unixTime() - kFirstMonday) / kWeek;
    return {items.empty() ? "" : items[week % items.size()], utcText(kFirstMonday + (week + 1) * kWeek, "%F")};
}

Invitations::Rewards Invitations::rewards() const {
    const Json& data = realm_.data("invitation_rewards");
    const Rewards defaults;
    return {platform::integerField(data, "a_week").value_or(defaults.a_week),
            platform::integerField(data, "after_minutes_played").value_or(defaults.after_seconds / kMinute) * kMinute};
}

// Ids are given out in ascending order. A player who has never signed in is new to nobody.
bool Invitations::isNewTo(const PlayerId& player, const PlayerId& inviter) const {
    const auto first = realm_.store.get(kFirstSignInTable, player);
    const auto signed_in = first ? platform::integerField(*first, "time") : std::nullopt;
    return signed_in && realm_.clock.unixTime() - *signed_in < kWeek &&
           platform::parseInteger(player) > platform::parseInteger(inviter);
}

}  // namespace quorvale::server
