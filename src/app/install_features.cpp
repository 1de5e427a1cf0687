#include "app/install_features.h"

#include "games/install_games.h"
#include "items/gifts/install_gifts.h"
#include "items/install_items.h"
#include "items/shops/install_shops.h"
#include "lobby/community/install_events.h"
#include "lobby/community/install_standing.h"
#include "lobby/install_lobby.h"
#include "trade/city/install_city.h"
#include "trade/install_auctions.h"
#include "trade/install_offers.h"

namespace quorvale {

void installFeatures(AppRoot& hub) {
    // Items: inventory and storage.
    installItems(hub);

    // Shops, boxes and gifts.
    installShops(hub);
    installGifts(hub);

    // The lobby: chat and avatars.
    installLobby(hub);

    // The community: events, polls, achievements and invitations.
    installEvents(hub);

    // The community: cards, guilds and ranks.
    installStanding(hub);

    // Trade: offers and their log.
    installOffers(hub);

    // Trade: auctions and the lottery.
    installAuctions(hub);

    // The market city.
    installCity(hub);

    // The games.
    installGames(hub);
}

}  // namespace quorvale
