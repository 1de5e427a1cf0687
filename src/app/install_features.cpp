/*
 * Runs ten installers in turn on the same hub, from items to games; none hands back a result that
 * is looked at here, and a new feature needs both an include and a call.
 */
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
    installItems(hub);
    installShops(hub);
    installGifts(hub);
    installLobby(hub);
    installEvents(hub);
    installStanding(hub);
    installOffers(hub);
    installAuctions(hub);
    installCity(hub);
    installGames(hub);
}

}  // namespace quorvale
