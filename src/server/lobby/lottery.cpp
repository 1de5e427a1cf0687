/*
 * Runs the lottery as one stored record that passes from open to drawn and is then replaced. A
 * timer looks at that record, draws or opens when its time has come, and sets itself again.
 * Between turns, players' entries move items into the pot and add tickets to the record, and the
 * events table shows the prize those tickets pay so far. Each change loads the record, alters the
 * copy and saves it whole, inside a transaction.
 */
#include "server/lobby/lottery.h"

#include <algorithm>

#include "common/catalogue.h"
#include "common/messages/auctions.h"
#include "common/refusals.h"
#include "common/tables.h"
#include "platform/json.h"
#include "server/calendar.h"
#include "server/prizes.h"
#include "server/welcome.h"

namespace quorvale::server {
namespace {

using platform::concat;
using platform::Json;

constexpr std::string_view kTable = "lottery";
constexpr std::string_view kWeekKey = "week";
constexpr std::int64_t kOpenDays = 6;
// The wait when there is no week to time, or when its turn is overdue because the last try failed.
constexpr std::int64_t kRetrySeconds = kMinute;
constexpr std::size_t kWinnerCount = 3;

Account pot() {
    return Account::mint("lottery");
}

// Takes one holder out, each with the chance of their share of the tickets.
PlayerId takeWinner(AmountsByPlayer& tickets, platform::RandomSource& random) {
    // The tickets lie end to end in map order, and one number picks the holder whose stretch it
    // falls in. With A holding 3 and B holding 2, number 4 passes A's 3, becomes 1 and lands on B.
    // There must be at least one holder. The winner leaves the map, so a second call can't pick
    // them again and counts its total without them.
    std::int64_t total = 0;
    for (const auto& [player, count] : tickets) total += count;
    auto holder = tickets.begin();
    for (std::int64_t ticket = random.integer(1, total); ticket > holder->second; ++holder) ticket -= holder->second;
    return tickets.extract(holder).key();
}

}  // namespace

// No prize of the house is an item that the world sells in a limited number: one that names such an item is left out.
std::vector<LotteryPrize> Lottery::prizes() const {
    std::vector<LotteryPrize> prizes = lotteryPrizes(realm_.data("lottery"));
    std::erase_if(prizes, [this](const LotteryPrize& prize) {
        return std::ranges::any_of(prize.items, [this](const ItemCode& item) { return limited_.contains(item); });
    });
    // The erasing keeps the order from cheap to dear, which payout() and showPrize() rely on.
    return prizes;
}

std::int64_t Lottery::Week::turnsAt() const {
    return since + (drawn() ? kDay : kOpenDays * kDay);
}

Lottery::Lottery(Realm& realm) : realm_(realm), limited_(soldInALimitedNumber(realm.world())) {
    realm.lobby.routes.on(msg::kAddToLottery, *this, &Lottery::add);
    realm.tables.publish(
        table::kEvents, kLotteryKey, [this](const PlayerId&, const std::string&) -> std::optional<Json> {
            std::optional<Week> week = load();
            if (!week) return std::nullopt;
            // Days count from 1: two and a half days after opening is day 3. The clamp holds it at
            // 6 if the draw is late, and at 1 if the clock has gone back.
            const std::int64_t day =
                std::clamp<std::int64_t>((realm_.clock.unixTime() - week->since) / kDay + 1, 1, kOpenDays);
            week->record.day = week->drawn() ? 0 : day;
            // Worked out afresh for whoever looks, on a loaded copy that isn't saved. Once drawn,
            // the stored prize stands, as it is what the winners got.
            if (!week->drawn()) showPrize(week->record, payout(*week));
            return std::make_optional(week->record.toJson());
        });
    // Last, as it may draw or open a week at once, and that needs the limited items to be known.
    keepTime();
}

void Lottery::add(Member& member, const ItemCode& item, std::int32_t amount) {
    std::int64_t tickets = 0;
    // Several refusals below come after the items have moved, so the move and the ticket count
    // must stay in one transaction.
    const auto bought = realm_.transact([&] {
        std::optional<Week> week = load();
        if (!week || week->drawn())
            throw Refusal{"This week's lottery has been drawn. The next one opens within a day."};
        if (isBlackListed(item)) throw Refusal{refusal::kBlackListed};
        if (const auto held = realm_.rule<Welcome>().whyHeld(member.player())) throw Refusal{*held};
        // The pot is the house's, which would take what is kept; but the tickets go to other players.
        if (amount > 0 && realm_.ledger.passable(Account::of(member.player()), item) < amount &&
            realm_.ledger.count(Account::of(member.player()), item) >= amount) {
            // Someone with 5, of which 2 may be passed on, hears this when entering 3. Entering 6
            // is more than they have at all, and is left to the ledger's move.
            throw Refusal{refusal::kKeptWithYou};
        }
        realm_.ledger.move(Account::of(member.player()), pot(), item, amount);

        // Tickets go by what the whole entry is worth, rounded down.
        const std::int64_t ticket_value = platform::integerField(realm_.data("lottery"), "ticket_value").value_or(0);
        if (ticket_value < 1) throw Refusal{"This week's lottery sells no tickets."};
        const std::int64_t worth = std::int64_t{amount} * findItem(item)->value;
        // With tickets at 100, an entry worth 250 gives 2, and the other 50 isn't carried to a
        // later entry.
        tickets = worth / ticket_value;
        if (tickets < 1) {
            throw Refusal{concat("That is not enough for a ticket: it is worth ", worth,
                                 ", and a ticket takes items worth ", ticket_value, ".")};
        }
        week->record.tickets[member.player()] += tickets;
        week->record.total_tickets = week->record.total_tickets.value_or(0) + tickets;
        // Each holder's count is part of this total, so the one limit bounds them all. It is
        // checked before the save.
        if (week->record.total_tickets > INT32_MAX) throw Refusal{"The lottery doesn't have that many tickets left."};
        save(*week);
    });
    // Goes out after a refusal too, ahead of the alert that says why.
    member.send(msg::kLotteryUpdated);
    if (!bought) return member.send(msg::kAlert, bought.error().text);
    member.send(msg::kAlert,
                concat("You got ", tickets, tickets == 1 ? " ticket" : " tickets", ". Refresh to see your chances."));
    realm_.refresh(member.player());
}

// Takes at most one step per call, then sets the timer for the next. It is the one place that
// opens and draws weeks.
void Lottery::keepTime() {
    const std::int64_t now = realm_.clock.unixTime();
    if (const std::optional<Week> week = load(); !week || week->turnsAt() <= now) {
        // An open week that is due gets drawn. With no week yet, or one whose result has stood its
        // day, a new one opens.
        const auto turned = realm_.transact([&] { week && !week->drawn() ? draw(*week) : openWeek(); });
        if (!turned) platform::logWarning("the lottery can't go on: ", turned.error().text);
    }
    // Read again, since the step above may have replaced what was stored.
    const std::optional<Week> week = load();
    const std::int64_t wait = week && week->turnsAt() > now ? week->turnsAt() - now : kRetrySeconds;
    realm_.clock.after(*this, std::chrono::seconds(wait), [this] { keepTime(); });
}

void Lottery::openWeek() {
    // The refusal ends up in keepTime()'s log, and the opening is tried again after the retry
    // wait.
    if (prizes().empty()) throw Refusal{"it has no prizes."};
    LotteryRecord record{.ended = false, .total_tickets = 0};
    showPrize(record, std::nullopt);
    // Overwrites the last week, and its tickets and winners with it.
    save({record, realm_.clock.unixTime()});
}

void Lottery::draw(Week week) {
    LotteryRecord& record = week.record;
    // The result stands for a full day from the draw itself, even if the draw comes days late.
    week.since = realm_.clock.unixTime();
    // Settled once, before anyone is taken out, so every winner gets the same amount.
    const std::optional<Payout> paid = payout(week);
    showPrize(record, paid);
    // Works on a copy, so the record keeps all its tickets. The payout has no more winners than
    // there are holders, so the copy can't run out; without a payout nobody is drawn and the week
    // still ends.
    for (AmountsByPlayer holders = record.tickets; paid && record.winners.size() < paid->winners;) {
        const PlayerId winner = takeWinner(holders, realm_.random);
        record.winners.push_back({winner, realm_.players.nameOf(winner)});
        // These are the payout's items, put into the record by showPrize() above, so that call
        // must come first.
        for (const ItemCode& item : record.items) realm_.ledger.move(pot(), Account::of(winner), item, paid->amount);
        realm_.store.afterCommit([this, winner] {
            realm_.lobby.sendTo(winner, platform::Message::of(msg::kCongratz, "You won this week's lottery!"));
            realm_.refresh(winner);
        });
    }
    record.ended = true;
    save(week);
}

// Tries the dearest prize first for the full number of winners, and gives up a winner only when no
// prize will do. Say 1000 came in, for three winners, with prizes worth 50 and 400: three of the
// dear one cost 1200, so it pays 0, while the cheap one costs 150 a round and pays 6 to each, or
// its own limit if that is lower.
std::optional<Lottery::Payout> Lottery::payout(const Week& week) const {
    const std::int64_t ticket_value = platform::integerField(realm_.data("lottery"), "ticket_value").value_or(0);
    const std::int64_t brought_in = week.record.total_tickets.value_or(0) * std::max<std::int64_t>(ticket_value, 0);
    const std::vector<LotteryPrize> prizes = this->prizes();
    for (std::size_t winners = std::min(kWinnerCount, week.record.tickets.size()); winners > 0; --winners) {
        for (auto prize = prizes.rbegin(); prize != prizes.rend(); ++prize) {
            const std::int64_t each = static_cast<std::int64_t>(winners) * prize->worth;
            // A prize worth nothing is paid at its limit, which also avoids dividing by zero.
            const std::int64_t amount = each > 0 ? std::min(prize->most, brought_in / each) : prize->most;
            if (amount >= 1) return Payout{*prize, amount, winners};
        }
    }
    return std::nullopt;
}

void Lottery::showPrize(LotteryRecord& record, const std::optional<Payout>& payout) const {
    if (payout) {
        record.items = payout->prize.items;
        record.amount = payout->amount;
        return;
    }
    const std::vector<LotteryPrize> prizes = this->prizes();
    // With no prize to show, the record keeps the items it had.
    if (!prizes.empty()) record.items = prizes.front().items;
    record.amount = 0;
}

std::optional<Lottery::Week> Lottery::load() const {
    const std::optional<Json> stored = realm_.store.get(kTable, kWeekKey);
    if (!stored) return std::nullopt;
    return Week{LotteryRecord::parse(stored->at("record")), stored->at("since")};
}

void Lottery::save(const Week& week) {
    realm_.store.put(kTable, kWeekKey, {{"record", week.record.toJson()}, {"since", week.since}});
}

}  // namespace quorvale::server
