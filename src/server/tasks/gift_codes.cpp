/*
 * Answers two tasks about a typed code: one only tells whether it would work now, the other also
 * mints the item into the player's account. Both spend from one allowance of guesses and then use
 * the same lookup, so checking a code and then redeeming it costs two guesses. One store table
 * holds what was redeemed, and its keys serve both the test for a repeat and the count of uses.
 */
#include "server/tasks/gift_codes.h"

#include "common/messages/shops.h"
#include "common/refusals.h"
#include "platform/json.h"
#include "server/prizes.h"

namespace quorvale::server {
namespace {

// By code and player.
constexpr std::string_view kRedeemedTable = "redeemed_gift_codes";
// Ten guesses at once, then one more for each 30 seconds.
constexpr Rate kGuesses{.per_second = 1.0 / 30, .burst = 10};

std::string typedCode(const Member& member) {
    return platform::lowerCase(platform::trim(member.joinText(join_key::kCode).value_or("")));
}

}  // namespace

GiftCodes::GiftCodes(Realm& realm) : realm_(realm), guesses_(kGuesses) {
    realm.onTask(task::kCheckGiftCode, *this, [this](Member& member) { check(member); });
    realm.onTask(task::kRedeemGiftCode, *this, [this](Member& member) { redeem(member); });
}

void GiftCodes::check(Member& member) {
    // The guess is spent before the lookup, so a right code costs as much as a wrong one.
    const bool valid = mayGuess(member) && itemFor(member.player(), typedCode(member));
    member.send(valid ? msg::kGiftCodeValid : msg::kGiftCodeInvalid);
    member.close();
}

void GiftCodes::redeem(Member& member) {
    member.close();
    const PlayerId& player = member.player();
    const std::string code = typedCode(member);
    const auto item = mayGuess(member) ? itemFor(player, code) : std::nullopt;
    if (!item) return member.send(msg::kGiftCodeRefused);

    const Bundle gift{.items = {{*item, 1}}};
    const auto paid = realm_.transact([&] {
        if (realm_.players.find(player)->isBanned()) throw Refusal{refusal::kBanned};
        // Stored together with the payment, so neither stays without the other. The code comes
        // first in the key: "abc" for player 7 gives "abc:7", which itemFor counts by the prefix
        // "abc:".
        realm_.store.put(kRedeemedTable, platform::concat(code, ':', player), {{"time", realm_.clock.unixTime()}});
        gift.move(realm_.ledger, Account::keptMint("gift codes"), Account::of(player));
    });
    if (!paid) {
        member.send(msg::kGiftCodeRefused);
        return member.send(msg::kAlert, paid.error().text);
    }
    member.send(msg::kGiftCodeWorks, code, *item);
    member.send(msg::kGiftCodeItemGiven);
    presentPrize(realm_, player, gift);
}

bool GiftCodes::mayGuess(Member& member) {
    if (guesses_.take(realm_.clock.now(), member.player())) return true;
    member.send(msg::kAlert, "You have tried too many codes. Please wait a minute.");
    return false;
}

std::optional<ItemCode> GiftCodes::itemFor(const PlayerId& player, const std::string& code) const {
    const platform::Json& gift = platform::field(realm_.data("gift_codes"), code);
    if (realm_.store.has(kRedeemedTable, platform::concat(code, ':', player))) return std::nullopt;
    const auto uses = platform::integerField(gift, "uses");
    // With 3 uses and three keys under the code, 3 >= 3 refuses the fourth player. A gift without
    // "uses" has no limit.
    if (uses && std::ssize(realm_.store.keys(kRedeemedTable, code + ':')) >= *uses) return std::nullopt;
    return platform::textField(gift, "item");
}

}  // namespace quorvale::server
