/*
 * Supplies the notice that SignInCheck shows and handles the two answers to it, taking the reward
 * or dismissing it. offer marks the member's state, and pay wants that mark as well as no earlier
 * payment, so only a room that was offered the notice can collect.
 */
#include "server/tasks/sign_in_reward.h"

#include "common/messages/events.h"
#include "platform/json.h"
#include "server/bundle.h"

namespace quorvale::server {
namespace {

// By player and notice.
constexpr std::string_view kPaidTable = "paid_notices";

// Starts as false, so a member that never went through offer is refused by pay.
struct Offer {
    bool made = false;
};

}  // namespace

SignInReward::SignInReward(Realm& realm) : realm_(realm), notice_(realm.data("sign_in_notice")) {
    realm.rule<SignInCheck>().notice_for = std::bind_front(&SignInReward::offer, this);
    realm.tasks.routes.on(msg::kTakeNoticeReward, *this, &SignInReward::pay);
    realm.tasks.routes.on(msg::kDismissNotice, *this, [](Member& member) { member.close(); });
}

std::optional<SignInCheck::Notice> SignInReward::offer(Member& member) {
    // A notice whose "id" is missing or empty is switched off for everyone.
    if (text("id").empty() || realm_.store.has(kPaidTable, paidKey(member))) return std::nullopt;
    // A game that comes back from the market city shows no notice and never answers: its rooms must not pile up.
    for (Member* earlier : realm_.tasks.membersOf(member.player())) {
        if (earlier->state<Offer>().made) earlier->close();
    }
    // Set after the loop, which would otherwise close this room too if it is among the player's
    // members.
    member.state<Offer>().made = true;
    return SignInCheck::Notice{text("title"), text("text"), text("reward_title"), text("reward_text"),
                               realm_.settings.public_url + text("image")};
}

void SignInReward::pay(Member& member) {
    const auto paid = realm_.transact([&] {
        // Looked up again, because the reward may have been taken in another room since the offer.
        if (!member.state<Offer>().made || realm_.store.has(kPaidTable, paidKey(member))) {
            throw Refusal{"There is no reward to take."};
        }
        realm_.store.put(kPaidTable, paidKey(member), {{"time", realm_.clock.unixTime()}});
        Bundle::parse(notice_).move(realm_.ledger, Account::keptMint("sign-in notice"), Account::of(member.player()));
    });
    if (paid) {
        member.send(msg::kCongratz, text("thanks"));
        member.send(msg::kRefresh);
    } else {
        member.send(msg::kAlert, paid.error().text);
    }
    member.close();
}

std::string SignInReward::text(std::string_view key) const {
    return platform::textField(notice_, key).value_or("");
}

// Player 7 and the id "may" give "7:may". offer and pay must build the same key, or a paid notice
// would be offered again.
std::string SignInReward::paidKey(const Member& member) const {
    return platform::concat(member.player(), ':', text("id"));
}

}  // namespace quorvale::server
