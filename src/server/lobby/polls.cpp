/*
 * Takes votes on one poll and serves its question with the running totals. Both tables are keyed
 * by a digest of the question. vote() checks and writes in one transaction, and counted() reads
 * the totals back from the store each time the published record is asked for, so no count is held
 * in memory.
 */
#include "server/lobby/polls.h"

#include <algorithm>

#include "common/messages/events.h"
#include "common/tables.h"
#include "platform/json.h"
#include "server/secrets.h"

namespace quorvale::server {
namespace {

using platform::concat;
using platform::Json;

// By poll: the votes of each option id.
constexpr std::string_view kCountsTable = "poll_counts";
// By poll and player.
constexpr std::string_view kVotersTable = "poll_voters";

}  // namespace

// key_ is worked out from poll_, so poll_ has to stay declared before it in the class: members are
// initialised in that order.
Polls::Polls(Realm& realm)
    : realm_(realm), poll_(PollRecord::parse(realm.data("poll"))), key_(digestOf(poll_.question)) {
    realm.tables.publish(table::kGame, kPollKey, [this](const PlayerId&, const std::string&) {
        return std::make_optional(counted().toJson());
    });
    realm.lobby.routes.on(msg::kVote, *this, &Polls::vote);
}

void Polls::vote(Member& member, const std::string& answer, std::int32_t option_id) {
    // An answer other than yes is still replied to, with an empty text, and writes nothing.
    if (answer != msg::kYes) return member.send(msg::kPollChanged, "");
    const auto voted = realm_.transact([&] {
        const std::string voter = concat(key_, ':', member.player());
        if (realm_.store.has(kVotersTable, voter)) throw Refusal{"You have already voted in this poll."};
        if (std::ranges::count(poll_.options, option_id, &PollRecord::Option::id) == 0) {
            throw Refusal{"The poll has no such option."};
        }
        // The first vote finds no row and starts from an empty object. A vote for option 3 makes
        // it {"3": 1}, and the next one for it {"3": 2}.
        Json counts = realm_.store.get(kCountsTable, key_).value_or(Json::object());
        const std::string option = concat(option_id);
        counts[option] = platform::integerField(counts, option).value_or(0) + 1;
        realm_.store.put(kCountsTable, key_, counts);
        // The row's presence alone marks the player as having voted, so it needs no content.
        realm_.store.put(kVotersTable, voter, Json::object());
    });
    member.send(msg::kPollChanged, voted ? "Thank you for voting!" : voted.error().text);
}

PollRecord Polls::counted() const {
    PollRecord poll = poll_;
    const Json counts = realm_.store.get(kCountsTable, key_).value_or(Json());
    for (PollRecord::Option& option : poll.options) {
        // An option that nobody has chosen has no field in the counts and shows 0.
        option.votes = platform::numberField(counts, concat(option.id)).value_or(0);
        poll.votes += option.votes;
    }
    return poll;
}

}  // namespace quorvale::server
