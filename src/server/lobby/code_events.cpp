#include "server/lobby/code_events.h"

#include <algorithm>

#include "common/catalogue.h"
#include "common/event_code_hash.h"
#include "common/event_tries.h"
#include "common/messages/events.h"
#include "common/messages/lobby.h"
#include "common/refusals.h"
#include "common/tables.h"
#include "platform/json.h"
#include "server/bundle.h"

namespace quorvale::server {
namespace {

using platform::concat;
using platform::Json;

// Both by player, and emptied for each event.
constexpr std::string_view kTriedTable = "event_tried";
constexpr std::string_view kPaidTable = "event_paid";
// Whose items the running event's prizes are: a player's id, or "" for the house's.
constexpr std::string_view kStockTable = "event_stock";
constexpr std::string_view kStockKey = "stocked_by";

constexpr std::size_t kLongestText = 100;
constexpr std::int64_t kLargestAmount = 9999;

// Tries that were counted and have not been followed by a claim.
struct OpenTries {
    std::int64_t count = 0;
};

Account prizePool() {
    return Account::escrow("code event");
}

std::string shown(std::string_view typed) {
    return platform::escapeHtml(platform::firstCharacters(typed, kLongestText));
}

Bundle prizesOf(const EventRecord& event, std::int64_t places = 1) {
    Bundle prizes;
    const std::int64_t amount = platform::parseInteger(event.count.value_or("")).value_or(0);
    for (const auto& item : {event.item, event.second_item}) {
        if (item) prizes.items[*item] += amount * places;
    }
    return prizes;
}

// The answer's hash gives the answer away, and so does each winner's, which is the same: they stay here, where every
// code is judged.
EventRecord withoutHashes(EventRecord event) {
    event.last_code.reset();
    for (EventRecord::Winner& winner : event.winners) winner.entered_code.reset();
    return event;
}

std::string describe(const Bundle& prizes) {
    std::vector<std::string> pieces;
    for (const auto& [item, count] : prizes.items) {
        pieces.push_back(concat(count, " x ", platform::escapeHtml(itemName(item))));
    }
    return platform::join(pieces, " and ");
}

// Throws Refusal unless `items` is one or two codes joined by "&", and `amount` a sensible number.
void setPrize(EventRecord& event, std::string_view items, std::string_view amount) {
    const std::vector<ItemCode> codes = platform::split(items, '&');
    if (codes.size() > 2 || !std::ranges::all_of(codes, [](const ItemCode& code) { return findItem(code); })) {
        throw Refusal{"The prize must be one or two items that exist."};
    }
    const std::int64_t count = platform::parseInteger(platform::trim(amount)).value_or(0);
    if (count < 1 || count > kLargestAmount) throw Refusal{concat("The amount must be 1 to ", kLargestAmount, '.')};
    event.item = codes.front();
    if (codes.size() == 2) event.second_item = codes.back();
    event.count = concat(count);
}

}  // namespace

CodeEvents::CodeEvents(Realm& realm) : realm_(realm) {
    realm.tables.publish(table::kEvents, table::kEventKey, [this](const PlayerId&, const std::string&) {
        return std::make_optional(withoutHashes(record()).toJson());
    });
    Router<Member&>& routes = realm.lobby.routes;
    routes.on(msg::kMakeEvent, *this, &CodeEvents::make);
    routes.envelope(msg::kEventEntry).on(msg::kCountTry, *this, &CodeEvents::countTry);
    routes.envelope(msg::kEventEntry).on(msg::kClaimPlace, *this, &CodeEvents::claim);
    routes.envelope(msg::kEditEvent).on(msg::kDeleteWinner, *this, &CodeEvents::deleteWinner);
    routes.on(msg::kRefresh, *this, [this](Member& member) {
        if (isFromStaff(member)) refreshEveryone();
    });

    if (record().last_code) return;
    const auto opened = realm.transact([this] { openFirstEvent(); });
    if (!opened) platform::logWarning("the first event can't be opened: ", opened.error().text);
}

EventRecord CodeEvents::record() const {
    return EventRecord::parse(realm_.store.get(table::kEvents, table::kEventKey).value_or(Json()));
}

// The maker's game follows this with "refresh", which shows everyone the outcome.
void CodeEvents::make(Member& member, Unread /*claimed_name*/, double hash, bool special,
                      const std::string& description, const std::string& items, const std::string& amount) {
    if (!isFromStaff(member)) return;
    const PlayerRecord maker = *realm_.players.find(member.player());
    const bool by_house = maker.role == Role::kAdmin;
    const auto made = realm_.transact([&] {
        if (const EventRecord running = record(); running.special && running.maker_id != maker.id) {
            throw Refusal{"Sorry A Special Event Is On Now!"};
        }
        EventRecord event{.last_code = hash,
                          .maker_name = maker.name.value_or(std::string(kUnregisteredName)),
                          .maker_id = maker.id,
                          .description = shown(description),
                          .special = special && by_house};
        setPrize(event, items, amount);
        for (const auto& [item, count] : prizesOf(event).items) {
            if (!by_house && isBlackListed(item)) throw Refusal{refusal::kBlackListed};
        }
        start(std::move(event));
    });
    if (!made) member.send(msg::kAlert, made.error().text);
}

void CodeEvents::countTry(Member& member) {
    const PlayerId& player = member.player();
    const std::int64_t used = realm_.players.find(player)->used_tries.value_or(0);
    if (triesAreUnlimited() || used >= kEventTries) return;
    const auto counted = realm_.transact([&] {
        realm_.players.update(player, [&](PlayerRecord& record) { record.used_tries = used + 1; });
        realm_.store.put(kTriedTable, player, Json::object());
    });
    if (counted) ++member.state<OpenTries>().count;
}

// Every try of an honest game ends here, answered on its panel.
void CodeEvents::claim(Member& member, const std::string& link, double hash) {
    const PlayerId& player = member.player();
    const auto refuse = [&member](std::string_view reason) {
        member.send(msg::kEventAnswer, msg::kEventRefused, reason);
    };
    if (!triesAreUnlimited()) {
        std::int64_t& open_tries = member.state<OpenTries>().count;
        if (open_tries == 0) return refuse(refusal::kNoTriesLeft);
        --open_tries;
    }
    EventRecord event = record();
    const Bundle prize = prizesOf(event);
    const auto won = realm_.transact([&] {
        const auto place = std::ranges::find_if(event.winners, [](const auto& winner) { return !winner.id; });
        if (place == event.winners.end()) throw Refusal{"Code Already Taken By 3 People."};
        // A winner who holds a place hears what a wrong code hears, as the game's own check would have it.
        const bool holds_place =
            std::ranges::any_of(event.winners, [&](const auto& winner) { return winner.id == player; });
        if (event.last_code != hash || holds_place) throw Refusal{refusal::kWrongCode};
        if (realm_.store.has(kPaidTable, player)) throw Refusal{"You have already won this event."};
        if (realm_.ledger.items(prizePool()).empty()) throw Refusal{"The prizes of this event have run out."};
        const bool has_link = !link.empty() && link != msg::kLinkHint;
        *place = {player, has_link ? shown(link) : realm_.players.find(player)->first_name.value_or(""), hash};
        prize.move(realm_.ledger, prizePool(), Account::of(player));
        realm_.store.put(kPaidTable, player, Json::object());
        save(event);
    });
    if (!won) return refuse(won.error().text);
    member.send(msg::kEventAnswer, msg::kEventWon, "");
    member.send(msg::kCongratz, concat("You cracked the code and won ", describe(prize), '!'));
    refreshEveryone();
}

// The deleted winner keeps the prize, and can't win this event again.
void CodeEvents::deleteWinner(Member& member, const std::string& place) {
    const auto word = std::ranges::find(msg::kPlaces, place);
    if (!isFromStaff(member) || word == msg::kPlaces.end()) return;
    EventRecord event = record();
    EventRecord::Winner& winner = event.winners.at(word - msg::kPlaces.begin());
    // A game gets its right to delete back with the next refresh.
    if (!winner.id) return member.send(msg::kRefresh);

    winner = {};
    bool refilled = false;
    const auto deleted = realm_.transact([&] {
        save(event);
        const auto refill = [&] { prizesOf(event).move(realm_.ledger, purseOf(member.player()), prizePool()); };
        refilled = static_cast<bool>(realm_.transact(refill));
    });
    if (!deleted) {
        member.send(msg::kAlert, deleted.error().text);
    } else if (!refilled) {
        member.send(msg::kAlert, concat("The winner is deleted, but the place has no prize: you don't own ",
                                        describe(prizesOf(event)), '.'));
    }
    refreshEveryone();
}

void CodeEvents::openFirstEvent() {
    const Json& data = realm_.data("first_event");
    const auto text = [&data](std::string_view key) { return platform::textField(data, key).value_or(""); };
    EventRecord event{
        .last_code = eventCodeHash(text("answer")), .maker_name = text("maker"), .description = text("description")};
    setPrize(event, text("items"), text("amount"));
    start(std::move(event));
    const PlayersAllRecord all{platform::boolField(data, "unlimited_tries").value_or(false)};
    realm_.store.put(table::kPlayers, table::kAllPlayersKey, all.toJson());
}

void CodeEvents::start(EventRecord event) {
    // An empty answer hashes to 0: no game sends it for a typed code, so only a forged claim could win.
    if (event.last_code.value_or(0) == 0) throw Refusal{"An event needs an answer."};
    const EventRecord last = record();
    // As it was when that event started: a role that has changed since changes nothing.
    const std::optional<Json> stocked_by = realm_.store.get(kStockTable, kStockKey);
    const Account last_purse =
        stocked_by ? purseOfStocker(platform::textField(*stocked_by, "player").value_or("")) : purseOf(last.maker_id);
    Bundle{.items = realm_.ledger.items(prizePool())}.move(realm_.ledger, prizePool(), last_purse);
    const Bundle prizes = prizesOf(event, std::ssize(event.winners));
    const std::string stocker = stockerOf(event.maker_id);
    if (!realm_.transact([&] { prizes.move(realm_.ledger, purseOfStocker(stocker), prizePool()); })) {
        throw Refusal{concat("The prizes come from your own items: you need ", describe(prizes), '.')};
    }
    realm_.store.put(kStockTable, kStockKey, {{"player", stocker}});

    // Tries that were bought and not used (a count below zero) are kept.
    for (const PlayerId& player : realm_.store.keys(kTriedTable)) {
        realm_.players.update(player, [](PlayerRecord& record) {
            record.used_tries = std::min<std::int64_t>(record.used_tries.value_or(0), 0);
        });
        realm_.store.erase(kTriedTable, player);
    }
    for (const PlayerId& player : realm_.store.keys(kPaidTable)) realm_.store.erase(kPaidTable, player);
    // A try counted for the last event is no claim on this one, which gives everyone their tries afresh.
    realm_.store.afterCommit([this] {
        for (Room* room : realm_.lobby.all()) {
            for (Member* member : room->members()) member->state<OpenTries>() = {};
        }
    });

    // The coin shop keeps its stock in the same record.
    event.limited_offer_left = last.limited_offer_left;
    save(event);
}

void CodeEvents::save(const EventRecord& event) {
    realm_.store.put(table::kEvents, table::kEventKey, event.toJson());
}

Account CodeEvents::purseOf(const PlayerId& player) const {
    return purseOfStocker(stockerOf(player));
}

std::string CodeEvents::stockerOf(const PlayerId& player) const {
    const auto record = realm_.players.find(player);
    return record && record->role != Role::kAdmin ? player : std::string();
}

Account CodeEvents::purseOfStocker(const std::string& stocker) {
    return stocker.empty() ? Account::mint("code events") : Account::of(stocker);
}

bool CodeEvents::isFromStaff(const Member& member) const {
    const PlayerRecord record = *realm_.players.find(member.player());
    return isStaff(record.role) && !record.isBanned();
}

bool CodeEvents::triesAreUnlimited() const {
    const auto all = realm_.store.get(table::kPlayers, table::kAllPlayersKey);
    return PlayersAllRecord::parse(all.value_or(Json())).unlimited_tries;
}

void CodeEvents::refreshEveryone() {
    realm_.lobby.broadcast(platform::Message::of(msg::kRefresh));
}

}  // namespace quorvale::server
