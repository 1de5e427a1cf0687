/*
 * Hands each of the server's rules to one Realm with realm.install, in one fixed order. The lines
 * are grouped by theme, but their order also carries dependencies: a rule that another needs while
 * it is being constructed has to stand above it. Rules such as Auctions take the realm in their
 * constructor, where they register message routes, publish tables or start a timer, so a line here
 * is what makes a rule take part in the world. No line depends on a condition.
 */
#include "server/install_rules.h"

// The core.
#include "server/shared_records.h"
#include "server/wardrobe.h"
#include "server/web/invitation_links.h"
#include "server/web/maker_pages.h"
#include "server/web/social_network.h"

// Task rooms.
#include "server/tasks/reward_codes.h"
#include "server/tasks/sign_in_check.h"
#include "server/tasks/sign_in_reward.h"

// The lobby.
#include "server/lobby/identity_check.h"
#include "server/lobby/moderation.h"
#include "server/lobby/online_players.h"
#include "server/lobby/public_chat.h"
#include "server/lobby/tutorial.h"

// Items and shops.
#include "server/lobby/boxes.h"
#include "server/lobby/coin_shop.h"
#include "server/lobby/daily_gifts.h"
#include "server/lobby/name_shop.h"
#include "server/lobby/scratch_cards.h"
#include "server/lobby/storage.h"
#include "server/lobby/trade_cash_shop.h"
#include "server/lobby/unique_owners.h"
#include "server/minigame/wearing.h"
#include "server/tasks/gift_codes.h"

// Cards, guilds and ranks.
#include "server/guild_book.h"
#include "server/lobby/guild_invitations.h"
#include "server/lobby/guilds.h"
#include "server/lobby/leaderboards.h"
#include "server/lobby/play_time.h"
#include "server/lobby/player_cards.h"
#include "server/lobby/ranks.h"
#include "server/lobby/renaming.h"
#include "server/welcome.h"

// Events, polls, achievements and invitations.
#include "server/lobby/achievement_reports.h"
#include "server/lobby/code_events.h"
#include "server/lobby/invitations.h"
#include "server/lobby/polls.h"

// Auctions and the lottery.
#include "server/lobby/auctions.h"
#include "server/lobby/coin_gifts.h"
#include "server/lobby/lottery.h"

// The mini-game room.
#include "server/lobby/casino.h"
#include "server/minigame/avatars.h"
#include "server/minigame/duels.h"
#include "server/minigame/run_totals.h"

// The marketplace.
#include "server/lobby/trade_log_reading.h"
#include "server/marketplace/bidding.h"
#include "server/marketplace/offer_trades.h"

// The city.
#include "server/city/city.h"
#include "server/city/city_trades.h"
#include "server/city/phone_calls.h"
#include "server/city/properties.h"

namespace quorvale::server {

// The order of the calls is part of the behaviour. Add a rule below those that its constructor
// needs, and check who looks a rule up through realm.rule before moving it.
void installRules(Realm& realm) {
    // The core.
    realm.install<SharedRecords>();
    realm.install<Wardrobe>();
    realm.install<SocialNetwork>();
    realm.install<MakerPages>();
    realm.install<InvitationLinks>();

    // Task rooms.
    realm.install<SignInCheck>();
    realm.install<SignInReward>();
    realm.install<RewardCodes>();

    // The lobby.
    realm.install<IdentityCheck>();
    realm.install<Tutorial>();
    realm.install<OnlinePlayers>();
    realm.install<PublicChat>();
    realm.install<Moderation>();

    // Items and shops.
    realm.install<Wearing>();
    realm.install<ScratchCards>();
    realm.install<CoinShop>();
    realm.install<TradeCashShop>();
    realm.install<NameShop>();
    realm.install<Storage>();
    realm.install<Boxes>();
    realm.install<DailyGifts>();
    realm.install<UniqueOwners>();
    realm.install<GiftCodes>();

    // Cards, guilds and ranks.
    realm.install<PlayerCards>();
    realm.install<GuildBook>();
    realm.install<Guilds>();
    realm.install<GuildInvitations>();
    realm.install<PlayTime>();
    // AchievementReports and Auctions, both further down, ask this rule through realm.rule: the
    // one for the account that a prize comes from, the other for whether a player is held back
    // from auctions.
    realm.install<Welcome>();
    realm.install<Leaderboards>();
    realm.install<Ranks>();
    realm.install<Renaming>();

    // Events, polls, achievements and invitations.
    realm.install<CodeEvents>();
    realm.install<Polls>();
    // Its constructor just registers routes. CoinGifts, installed further down, is looked up while
    // a report is being handled, not here.
    realm.install<AchievementReports>();
    realm.install<Invitations>();

    // Auctions and the lottery.
    realm.install<CoinGifts>();
    // Its constructor already runs a full round of timekeeping: overdue auctions are settled and
    // house lots opened while this list is still being worked through. A rule that connects to the
    // ledger's signals further down does not hear those moves.
    realm.install<Auctions>();
    realm.install<Lottery>();

    // The mini-game room.
    realm.install<Duels>();
    realm.install<RunTotals>();
    realm.install<Casino>();
    realm.install<Avatars>();

    // The marketplace.
    realm.install<OfferBoard>();
    realm.install<OfferTrades>();
    realm.install<Bidding>();
    realm.install<TradeLogReading>();

    // The city.
    realm.install<City>();
    realm.install<Properties>();
    realm.install<CityTrades>();
    realm.install<PhoneCalls>();
}

}  // namespace quorvale::server
