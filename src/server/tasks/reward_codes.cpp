/*
 * Pays the reward that the join's code names, and closes the member whether or not it was paid.
 * Each reason against paying is thrown as a Refusal inside the transaction, so they all come back
 * as one error whose text becomes the alert. A stored key of player and code is what stops a
 * second payment.
 */
#include "server/tasks/reward_codes.h"

#include "common/messages/shell.h"
#include "common/refusals.h"
#include "platform/json.h"
#include "server/bundle.h"

namespace quorvale::server {
namespace {

// By player and code.
constexpr std::string_view kPaidTable = "paid_reward_codes";

}  // namespace

RewardCodes::RewardCodes(Realm& realm) : realm_(realm) {
    realm.onTask(task::kGiveItem, *this, [this](Member& member) { redeem(member); });
}

void RewardCodes::redeem(Member& member) {
    const PlayerId& player = member.player();
    const std::string code = member.joinText(join_key::kCode).value_or("");
    // Null for a code that isn't in the data; the transaction refuses it before anything is parsed
    // or stored.
    const platform::Json& reward = platform::field(realm_.data("reward_codes"), code);
    const auto paid = realm_.transact([&] {
        const std::string key = platform::concat(player, ':', code);
        if (realm_.players.find(player)->isBanned()) throw Refusal{refusal::kBanned};
        if (reward.is_null()) throw Refusal{"This reward code is not valid."};
        if (realm_.store.has(kPaidTable, key)) throw Refusal{"You have already claimed this reward."};
        // In the same transaction as the move: a payment that fails leaves no record, and the
        // player can try again.
        realm_.store.put(kPaidTable, key, {{"time", realm_.clock.unixTime()}});
        Bundle::parse(reward).move(realm_.ledger, Account::keptMint("reward codes"), Account::of(player));
    });
    if (paid) {
        member.send(msg::kCongratz, platform::textField(reward, "text").value_or("You got a reward!"));
        member.send(msg::kRefresh);
    } else {
        member.send(msg::kAlert, paid.error().text);
    }
    member.close();
}

}  // namespace quorvale::server
