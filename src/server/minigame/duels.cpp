#include "server/minigame/duels.h"

#include <utility>

#include "common/falling_rules.h"
#include "common/messages/games.h"
#include "platform/string_tools.h"
#include "server/minigame/highscores.h"

namespace quorvale::server {
namespace {

using platform::Message;

constexpr std::int64_t kHighestSeed = 161'803'398;

// A second searcher is paired at once, so no more than one waits.
struct Queue {
    platform::Ref<Member> waiting;
};

struct Duellist {
    enum class Phase { kWaiting, kFalling, kDead };

    platform::Ref<Member> opponent;  // Null outside a duel.
    Phase phase = Phase::kWaiting;
    bool wave_shown = false;
    bool win_unclaimed = false;  // Counted as the winner, and its game has not yet said how it saw the end.
    platform::Owner lead_in;
};

// Null unless the member is falling in a duel.
Member* opponentOfFaller(Member& member) {
    const auto& duellist = member.state<Duellist>();
    return duellist.phase == Duellist::Phase::kFalling ? duellist.opponent.get() : nullptr;
}

bool isOut(Member& member) {
    return member.state<Duellist>().phase == Duellist::Phase::kDead;
}

void dequeue(Member& member) {
    auto& waiting = member.room().state<Queue>().waiting;
    if (waiting.get() == &member) waiting = {};
}

}  // namespace

Duels::Duels(Realm& realm) : realm_(realm) {
    auto& routes = realm.minigame.routes;
    routes.on(msg::kSearchDuel, *this, &Duels::search);
    routes.on(msg::kStopSearch, *this, &Duels::stopSearch);
    routes.on(msg::kLeaveDuel, *this, &Duels::leave);
    routes.on(msg::kDuelChat, *this, &Duels::chat);
    routes.on(msg::kDuelResult, *this, &Duels::correctClaim);
    routes.on(msg::kPowerUp, *this, &Duels::usePowerUp);
    routes.on(msg::kRunTotal, *this, [this](Member& member) { startRun(member.player()); });

    auto& updates = routes.envelope(msg::kDuelUpdate);
    updates.on(msg::kDuelPosition, *this, [](Member& member, std::int32_t x) {
        if (Member* opponent = opponentOfFaller(member)) opponent->send(msg::kDuelUpdate, msg::kDuelPosition, x);
    });
    // The index is the sender's own box, which the opponent's game knocks if it has one.
    updates.on(msg::kDiedByBox, *this, [this](Member& member, std::int32_t index) {
        relayDeath(member, Message::of(msg::kDuelUpdate, msg::kDiedByBox, index));
    });
    updates.on(msg::kDiedByRocket, *this,
               [this](Member& member) { relayDeath(member, Message::of(msg::kDuelUpdate, msg::kDiedByRocket)); });

    realm.minigame.left.connect(*this, [this](Member& member) {
        dequeue(member);
        leave(member);
        if (realm_.minigame.membersOf(member.player()).empty()) used_.erase(member.player());
    });
}

void Duels::search(Member& member) {
    leave(member);
    member.send(msg::kSearchDuel);
    auto& waiting = member.room().state<Queue>().waiting;
    Member* other = waiting.get();
    if (!other || other == &member) {
        waiting = member;
        return;
    }
    waiting = {};
    pair(*other, member);
}

void Duels::stopSearch(Member& member) {
    dequeue(member);
    member.send(msg::kStopSearch);
}

void Duels::pair(Member& first, Member& second) {
    const auto seed = static_cast<std::int32_t>(realm_.random.integer(0, kHighestSeed));
    const auto enter = [&](Member& member, Member& opponent) {
        auto& duellist = member.state<Duellist>();
        duellist.opponent = opponent;
        duellist.phase = Duellist::Phase::kWaiting;
        duellist.wave_shown = duellist.win_unclaimed = false;
        startRun(member.player());
        member.send(msg::kDuelFound, nameOf(opponent), seed);
        realm_.clock.after(duellist.lead_in, kLeadIn, [&member, &duellist] {
            duellist.phase = Duellist::Phase::kFalling;
            member.send(msg::kDuelStarts);
        });
    };
    enter(first, second);
    enter(second, first);
}

void Duels::leave(Member& member) {
    Member* opponent = member.state<Duellist>().opponent.get();
    if (!opponent) return;
    opponent->send(msg::kDuelUpdate, msg::kOpponentLeft);
    // That closes the opponent's game without a word, which only after the result needs none.
    if (!isOut(member) || !isOut(*opponent)) {
        const bool won = opponent->state<Duellist>().win_unclaimed;
        opponent->send(msg::kAlert, nameOf(member) + (won ? " has left the duel. You won!" : " has left the duel."));
    }
    for (Member* each : {&member, opponent}) {
        auto& duellist = each->state<Duellist>();
        duellist.opponent = {};
        duellist.lead_in.cancelAll();
        startRun(each->player());
        // Not before now: the result panel shows the totals from before this duel.
        realm_.refresh(each->player());
    }
}

void Duels::relayDeath(Member& member, const Message& death) {
    Member* opponent = opponentOfFaller(member);
    if (!opponent) return;
    member.state<Duellist>().phase = Duellist::Phase::kDead;
    opponent->send(death);
    if (isOut(*opponent)) return;

    const auto counted = realm_.transact([&] {
        count(member.player(), false);
        count(opponent->player(), true);
    });
    opponent->state<Duellist>().win_unclaimed = static_cast<bool>(counted);
    if (counted) return;
    for (Member* each : {&member, opponent}) each->send(msg::kAlert, counted.error().text);
}

// When two deaths cross on the wire, each game sees its own first and shows a defeat.
void Duels::correctClaim(Member& member, const std::string& claim) {
    if (std::exchange(member.state<Duellist>().win_unclaimed, false) && claim == msg::kDuelLost) {
        member.send(msg::kAlert, "Photo finish! Your opponent went down first after all, so the win is yours.");
    }
}

void Duels::count(const PlayerId& player, bool won) {
    realm_.players.update(player, [&](PlayerRecord& record) {
        ++record.duels_played;
        if (won) ++record.duels_won;
    });
    addDuelPoints(realm_.store, player, won ? falling::kDuelPoints : -falling::kDuelPoints);
}

void Duels::chat(Member& member, const std::string& text) {
    Member* opponent = member.state<Duellist>().opponent.get();
    if (!opponent) return;
    // The game escapes the text itself.
    const auto line =
        Message::of(msg::kDuelChat, nameOf(member), platform::firstCharacters(text, falling::kLongestChatLine));
    for (Member* each : {&member, opponent}) each->send(line);
}

// Unanswered when it has been used in this run or none is left: the game then only keeps its slot spent.
void Duels::usePowerUp(Member& member, const std::string& code) {
    const falling::PowerUpInfo* power_up = falling::findPowerUp(code);
    if (!power_up || used_[member.player()].contains(power_up->kind)) return;
    const Account vault = Account::of(member.player());
    const ItemCode item(power_up->item);
    if (!realm_.transact([&] { realm_.ledger.move(vault, Account::mint("power-ups"), item, 1); })) return;
    used_[member.player()].insert(power_up->kind);
    member.send(msg::kPowerUp, code);
    // So that the next run offers no slot for it.
    if (realm_.ledger.count(vault, item) == 0) realm_.refresh(member.player());

    auto& duellist = member.state<Duellist>();
    if (power_up->kind != falling::PowerUp::kBombWave || !duellist.opponent || duellist.wave_shown) return;
    duellist.wave_shown = true;
    duellist.opponent->send(msg::kPowerUp, msg::kOpponentBombWave);
}

void Duels::startRun(const PlayerId& player) {
    used_.erase(player);
}

// Without its colours, since the game also shows it as plain text.
std::string Duels::nameOf(const Member& member) const {
    return platform::escapeHtml(plainName(realm_.players.nameOf(member.player())));
}

}  // namespace quorvale::server
