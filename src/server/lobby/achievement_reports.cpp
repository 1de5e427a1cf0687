/*
 * Checks the achievements that a game reports and pays a coin prize for those that hold true. A
 * report is matched to the known achievements by its word, and dropped without an answer if it is
 * unknown, already earned or not true. Otherwise one transaction writes the achievement into the
 * player's record and moves the coins from a house mint, so neither is stored without the other.
 * Boosts in the mini-game room are noted as they happen, for a later report from the lobby to
 * find.
 */
#include "server/lobby/achievement_reports.h"

#include <algorithm>

#include "common/achievements.h"
#include "common/messages/events.h"
#include "common/messages/lobby.h"
#include "common/moves.h"
#include "server/lobby/code_events.h"
#include "server/lobby/coin_gifts.h"
#include "server/welcome.h"

namespace quorvale::server {
namespace {

constexpr std::size_t kDonatorReceivers = 100;
constexpr std::string_view kHouse = "achievements";

// Of a member of the mini-game room, where avatars move.
struct Boost {
    bool used = false;
};

}  // namespace

AchievementReports::AchievementReports(Realm& realm) : realm_(realm) {
    realm.lobby.routes.on(msg::kReportAchievement, *this, &AchievementReports::report);
    // The flag is not set back here, so one boost is enough however many other moves follow.
    realm.minigame.routes.on(msg::kMove, *this, [](Member& member, Unread /*claimed_id*/, const std::string& action) {
        if (action == moves::kBoostRight || action == moves::kBoostLeft) member.state<Boost>().used = true;
    });
}

void AchievementReports::report(Member& member, const std::string& word) {
    const auto achievement = std::ranges::find(kAchievements, word, &Achievement::reportWord);
    if (achievement == kAchievements.end()) return;
    const PlayerId& player = member.player();
    const std::vector<std::string> earned = realm_.players.find(player)->achievements;
    if (std::ranges::count(earned, achievement->id) > 0 || !isTrue(achievement->id, member)) return;

    const auto granted = realm_.transact([&] {
        realm_.players.update(player, [&](PlayerRecord& record) { record.achievements.emplace_back(achievement->id); });
        // If what earned the achievement is entirely kept, the coins are kept as well; otherwise
        // the Welcome rule picks the account.
        const Account house = ownsOnlyKept(achievement->id, player) ? Account::keptMint(kHouse)
                                                                    : realm_.rule<Welcome>().handout(player, kHouse);
        realm_.ledger.move(house, Account::of(player), Currency::kCoins, achievement->coins);
    });
    if (granted) realm_.refresh(player);
}

// An achievement for owning something that the player was handed to start with is won with that, and so kept.
bool AchievementReports::ownsOnlyKept(std::string_view id, const PlayerId& player) const {
    const auto owning = std::ranges::find(kOwnerAchievements, id, &OwnerAchievement::id);
    if (owning == kOwnerAchievements.end()) return false;
    // Units in storage are not looked at. With 3 kept of 3 held the answer is true; one free unit
    // makes it false.
    const Account vault = Account::of(player);
    return std::ranges::none_of(realm_.ledger.items(vault), [&](const auto& held) {
        return isIn(owning->list, held.first) && realm_.ledger.passable(vault, held.first) > 0;
    });
}

// Nothing here can see the rounds of "tailhopchallenge", which are played in another game.
bool AchievementReports::isTrue(std::string_view id, const Member& member) const {
    const PlayerId& player = member.player();
    if (const auto owning = std::ranges::find(kOwnerAchievements, id, &OwnerAchievement::id);
        owning != kOwnerAchievements.end()) {
        return std::ranges::any_of(realm_.ledger.items(Account::of(player)),
                                   [&](const auto& held) { return isIn(owning->list, held.first); });
    }
    if (std::ranges::count(kMeetingAchievements, id, &MeetingAchievement::id) > 0) {
        return std::ranges::any_of(member.room().members(), [&](const Member* other) {
            // The whole pair is compared, so the other player's level must be exactly one listed
            // for this id, not merely above it.
            const MeetingAchievement meeting{realm_.players.find(other->player())->level, id};
            return std::ranges::count(kMeetingAchievements, meeting) > 0;
        });
    }
    if (id == "powerbooster") {
        return std::ranges::any_of(realm_.minigame.membersOf(player),
                                   [](Member* avatar) { return avatar->state<Boost>().used; });
    }
    if (id == "eventmaker") return realm_.rule<CodeEvents>().record().maker_id == player;
    // An id that matched no branch above ends here as false.
    return id == "donator_o" && realm_.rule<CoinGifts>().receiverCount(player) >= kDonatorReceivers;
}

}  // namespace quorvale::server
