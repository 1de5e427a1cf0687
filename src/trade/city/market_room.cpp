/*
 * Runs one visit from loading the city's record to leaving. The map and the overlays are built at
 * once, but the room is joined when the record has arrived, and messages and keys are heard once
 * it is joined. Requests leave through the connection or the city's signals, and incoming messages
 * reach their handlers through the city's routes. A lost room leaves the screen standing: the
 * trade button, the chat and the object menus then answer with a dialog.
 */
#include "trade/city/market_room.h"

#include "common/messages/city.h"
#include "common/tables.h"
#include "platform/json.h"
#include "platform/string_tools.h"
#include "trade/city/alert_queue.h"
#include "trade/city/city_chat.h"
#include "trade/city/esc_menu.h"
#include "trade/city/mini_map.h"
#include "trade/city/option_menu.h"

namespace quorvale {
namespace {

using platform::Json;
using platform::Result;

constexpr Point kMiniMapPosition{52, 52};
constexpr Point kEscMenuPosition{104, 6};
constexpr Rect kCounter{406, 6, 58, 34};
constexpr Rect kCounterIcon{413, 14, 18, 18};
constexpr Rect kCounterText{432, 6, 28, 34};
constexpr Rect kOfferButton{470, 8, 60, 29};
constexpr Rect kCloseButton{535, 8, 59, 29};
constexpr Point kChatPosition{6, 344};
constexpr Point kAlertPosition{300, 96};

constexpr Rect kCoverArt = Rect::centred({180, 110}, {300, 180});
constexpr Point kCoverSpinner{300, 300};
constexpr Rect kCoverText = Rect::centred({300, 24}, {300, 256});

// Hides the map while a place loads.
Node& addCover(Node& screen) {
    Node& cover = screen.add<Box>(kCanvas, BoxStyle{theme::kWell});
    cover.add<Sprite>(kCoverArt, Art{"city/ferry"});
    cover.add<TextField>(kCoverText, theme::kTitle.centred(), "On the way...");
    cover.addAt<Spinner>(kCoverSpinner, 30);
    return cover;
}

void addCounter(Node& screen, CityMapBox& map_box) {
    Node& counter = screen.add<Box>(kCounter, theme::kPanelBox);
    counter.setName("Players");
    counter.setPointerEnabled(false);
    counter.add<Sprite>(kCounterIcon, Art{"city/people"});
    TextField& count = counter.add<TextField>(kCounterText, theme::kStrong.centred(), "1");
    // Adds the own player to the others: with three of them it shows 4. The text starts at 1 for
    // the time before the first signal.
    map_box.players_changed.connect(count, [&] { count.setText(std::to_string(1 + map_box.players().size())); });
}

}  // namespace

MarketRoom::MarketRoom(AppRoot& hub, MarketCity& city) : Node(hub.stage), hub_(hub), city_(city) {
    // The map comes first, because the overlays must lie above it and the counter needs map_box_.
    addMap();
    addOverlays();
    hub.net.first_client.load(table::kCities, kCityMapKey, *this, [this](const Result<Json>& record) {
        if (record) join(*record);
    });
}

void MarketRoom::addMap() {
    // The map box takes the mini-map by reference, so the mini-map is made first. Being the later
    // child, the box would then cover it, which is why it is moved below.
    MiniMap& mini_map = addAt<MiniMap>(kMiniMapPosition);
    map_box_ = &add<CityMapBox>(hub_, city_, mini_map);
    map_box_->setMask(kCanvas);
    map_box_->placeBelow(mini_map);
    map_box_->view().object_tapped.connect(*this, std::bind_front(&MarketRoom::openMenu, this));

    // Added after the map and the mini-map, so it hides both, but before the overlays, which stay
    // in sight.
    Node& cover = addCover(*this);
    map_box_->loading_changed.connect(*this, [&cover](bool loading) { cover.setVisible(loading); });
}

void MarketRoom::addOverlays() {
    esc_menu_ = &addAt<EscMenu>(kEscMenuPosition, city_.ownName(), hub_.records.player_record.coins);
    addCounter(*this, *map_box_);
    add<Button>(kOfferButton, "Trade", theme::kSun).onTap([this] {
        // A lost room is answered with the dialog; before the room is joined, a tap does nothing.
        if (!saysLost() && connection_.connected()) city_.make_trade_asked.emit();
    });
    add<Button>(kCloseButton, "Leave", theme::kCoral).onTap([this] { onCloseTap(); });

    chat_ = &addAt<CityChat>(kChatPosition);
    chat_->submitted.connect(*this, [this](const std::string& text) {
        if (!saysLost()) connection_.send(msg::kCityChat, text);
    });
    city_.routes.on(msg::kCityChat, *this, [this](std::int32_t id, const std::string& line) {
        // The speaker may have no avatar here; the line still goes into the chat.
        if (CityAvatar* speaker = map_box_->findAvatar(id)) speaker->say(line);
        chat_->append(line);
    });

    phone_corner_ = &addAt(Point{kCanvas.right(), kCanvas.bottom()});
    // Later children lie higher: menus open above the chat and the phone, and alerts appear above
    // the menus.
    menu_layer_ = &add();
    city_.routes.on(msg::kCityAlert, addAt<AlertQueue>(kAlertPosition), &AlertQueue::alert);
}

void MarketRoom::join(const Json& record) {
    const platform::JoinRequest request{
        .room_id = roomIdOf(hub_.net.room_joined, RoomType::kCity),
        .room_type = std::string(roomTypeWord(RoomType::kCity)),
        .room_data = {{std::string(msg::kCitySpawnKey), std::string(kStreets)}},
        .join_data = {{std::string(msg::kCityNameKey), hub_.identity.social_name},
                      {std::string(msg::kCityTokenKey), hub_.identity.access_token}},
    };
    // The record is copied into the callback, since the reference need not outlast the load's own
    // callback, and joining takes longer.
    hub_.net.first_client.createJoinRoom(request, *this, [this, record](const Result<platform::Connection>& joined) {
        if (joined) onJoined(record, *joined);
    });
}

// The handlers are in place before the map is shown. The keys are connected last, so Enter and
// Escape do nothing until the room is joined.
void MarketRoom::onJoined(const Json& record, const platform::Connection& connection) {
    connection_ = connection;
    connection.onLost(*this, std::bind_front(&MarketRoom::onLost, this));
    connection.onMessage(*this, [this](const platform::Message& message) { city_.routes.dispatch(message); });
    map_box_->showMap(record);
    stage().input.key_pressed.connect(*this, [this](const platform::KeyEvent& event) { onKey(event); });
}

// The screen stands over the final one, whatever ended the room, and its close button still leads back to the lobby:
// start-up and sign-in find out whether the server is there, and on this machine bring it back.
void MarketRoom::onLost(platform::Connection::Loss loss) {
    // Set for the rest of the visit; nothing here joins again.
    lost_ = true;
    hub_.noteLoss(loss);
    // The change of screen is also what makes the phone hang up.
    hub_.showScreen(Screen::kCityLost);
}

// Asking has an effect: in a lost room it opens the dialog as well. Call it once for a thing the
// player asks, and not merely to read the state.
bool MarketRoom::saysLost() const {
    if (!lost_) return false;
    hub_.dialogs.alert(hub_.finalSummary());
    return true;
}

void MarketRoom::onKey(const platform::KeyEvent& event) {
    // A held key counts once, and windows in front keep the keys to themselves.
    if (city_.trade_window || event.repeated || hub_.windows.coverScreen()) return;
    if (event.key == platform::Key::kEnter) chat_->submit();
    if (event.key == platform::Key::kEscape) esc_menu_->toggle();
}

void MarketRoom::openMenu(const PlacedObject& object, Point pointer) {
    // The options are checked first, so that tapping an object that offers nothing brings up no
    // dialog in a lost room.
    if (object.design->options.empty() || saysLost()) return;
    // At most one menu is open: a new one replaces the last.
    menu_layer_->removeChildren();
    menu_layer_->add<OptionMenu>(pointer, object.design->options,
                                 [this, object](ObjectAction action) { choose(object, action); });
}

// Runs from the menu's callback, which holds its own copy of the object because the menu outlasts
// openMenu.
void MarketRoom::choose(const PlacedObject& object, ObjectAction action) {
    switch (action) {
        case ObjectAction::kEnter:
            // Ignored while the own avatar is still walking.
            if (!map_box_->ownAvatar().isWalking()) connection_.send(msg::kCityEnter, object.place());
            return;
        case ObjectAction::kBuy:
            // Without a price for the joined room, no question is put.
            if (const auto price = propertyPriceIn(hub_.net.room_joined)) {
                hub_.dialogs.confirm(
                    {platform::concat("Are you sure you want to buy this property? Purchase for ", price->text),
                     msg::kBuyProperty, object.design->id, connection_});
            }
            return;
        case ObjectAction::kMakeTrade: return city_.make_trade_asked.emit();
        case ObjectAction::kJoinTrade: return city_.trade_list_asked.emit();
    }
}

void MarketRoom::onCloseTap() {
    // An open trade blocks leaving, but a lost room does not: saysLost() isn't asked here.
    if (city_.trade_window) return hub_.dialogs.alert("Close the trade first!");
    connection_.disconnect();
    remove();
    hub_.closeMarketRoom();
}

}  // namespace quorvale
