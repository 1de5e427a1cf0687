#include "app/install_features.h"

#include "trade/city/install_city.h"

namespace quorvale {

void installFeatures([[maybe_unused]] AppRoot& hub) {
    // Items: inventory and storage.

    // Shops, boxes and gifts.

    // The lobby: chat and avatars.

    // The community: events, achievements and invitations.

    // The community: cards, guilds, polls and ranks.

    // Trade: offers and their log.

    // Trade: auctions and the lottery.

    // The market city.
    installCity(hub);

    // The games.
}

}  // namespace quorvale
