/*
 * Builds the lobby screen once, on the panel layer, and afterwards shows, hides and resizes its
 * parts. The constructor lays the ground and then puts the widgets over it, ending in the same
 * reset() that a new start-up runs. Room info fills the title bar, and joining a lobby uncovers
 * the online list. Two states are kept as plain visibility: while the offers' place shows, the
 * chat is small, and while the offer button is hidden, a trade is running.
 */
#include "lobby/lobby_side_panel.h"

#include "common/messages/lobby.h"
#include "lobby/chat_input.h"
#include "lobby/chat_panel.h"
#include "lobby/online_players_list.h"

namespace quorvale {
namespace {

constexpr Rect kTitleBar{0, 0, kCanvas.width, 35};
constexpr Rect kBackRect{10, 5, 58, 26};
constexpr Rect kTitleRect{78, 5, 70, 25};
constexpr Rect kKingPill{180, 7, 250, 21};
constexpr Rect kKingCrown{187, 10, 15, 15};
constexpr Rect kKingRect{207, 7, 215, 21};
constexpr Rect kGiftCodeRect{436, 5, 82, 26};
constexpr Rect kCleanRect{524, 5, 66, 26};

constexpr Rect kOffers = LobbySidePanel::kOffersRect;
constexpr Rect kSmallChat{kOffers.x, 260, kOffers.width, 147};
// Reaches from the top of the offers, 42, to the bottom of the small chat, 260 + 147 = 407, so it
// also takes in the gap of 6 between the two.
constexpr Rect kLargeChat = kSmallChat.united(kOffers);
constexpr Rect kInputRect{kOffers.x, 413, 322, 28};
// Ends at 338 + 92 = 430, flush with the right edge of the offers, 10 + 420.
constexpr Rect kOfferRect{338, 413, 92, 29};

constexpr Rect kListWell{436, 42, 154, 399};
constexpr Rect kOnlineDot{446, 52, 8, 8};
constexpr Rect kCountRect{459, 46, 126, 20};
constexpr Rect kListRect{440, 70, 148, 365};
constexpr Rect kErrorRect{442, 190, 142, 22};
constexpr Rect kErrorNoteRect{442, 212, 142, 34};

Node& addGround(Node& layer) {
    Node& root = layer.add();
    root.add<Box>(kCanvas, BoxStyle{theme::kPanel});
    root.add<Box>(kTitleBar, BoxStyle{theme::kRow});
    root.add<Box>(Rect{0, kTitleBar.bottom(), kCanvas.width, theme::kOutline}, BoxStyle{theme::kInk});
    root.add<TextField>(kTitleRect, theme::kTitle, "Lobby");
    root.add<Box>(kKingPill, BoxStyle{theme::kWell, kKingPill.height / 2});
    root.add<Sprite>(kKingCrown, Art{"badges/crown", {theme::kSun}});
    root.add<Box>(kListWell, theme::kWellBox);
    root.add<Box>(kOnlineDot, BoxStyle{theme::kMint, kOnlineDot.width / 2});
    // What shows in the offer button's place while that is hidden.
    root.add<Box>(kOfferRect.grown(-2), theme::kWellBox)
        .add<TextField>(kOfferRect.grown(-2), theme::kNote.centred(), "In a trade");
    return root;
}

// Takes the same rectangle as the list's well, and so covers the list while it shows.
Node& addNotConnected(Node& root) {
    Node& sign = root.add<Box>(kListWell, theme::kWellBox);
    sign.add<TextField>(kErrorRect, theme::kHeading.colored(theme::kCoral).centred(), "ERROR");
    sign.add<TextField>(kErrorNoteRect, theme::kNote.centred().block(), "Not connected to a lobby.");
    return sign;
}

Node& addOffersPlace(Node& root) {
    // The place has its own origin, so a child at 0, 0 stands at 10, 42 on the canvas.
    return root.addAt<Box>(kOffers.topLeft(), Rect{0, 0, kOffers.width, kOffers.height}, theme::kWellBox);
}

}  // namespace

// Members are built in the order the header declares them: root_ must stay ahead of the widgets
// added to it, and the sign after the list that it covers.
LobbySidePanel::LobbySidePanel(AppRoot& hub)
    : hub_(hub),
      root_(addGround(hub.layers.panel)),
      room_king_(root_.add<TextField>(kKingRect, theme::kBody.bolded())),
      online_count_(root_.add<TextField>(kCountRect, theme::kBody.bolded())),
      players_(root_.add<OnlinePlayersList>(hub, kListRect)),
      not_connected_(addNotConnected(root_)),
      offers_place_(addOffersPlace(root_)),
      chat_panel_(root_.add<ChatPanel>(kSmallChat)),
      input_(root_.add<ChatInput>(kInputRect)),
      offer_button_(root_.add<Button>(kOfferRect, "Make offer", theme::kSun)) {
    addButtons();
    reset();
    // A toggle without a flag of its own: visible offers mean a small chat, so the tap makes it
    // large, and hidden offers pass false and bring the small one back.
    chat_panel_.double_tapped.connect(*this, [this] { setChatLarge(offers_place_.visible()); });

    hub.openers.side_panel = [this] { open(); };
    hub.lobby_routes.on(msg::kRoomInfo, *this, &LobbySidePanel::showRoomInfo);
    hub.events.started_up.connect(*this, [this] { reset(); });
    hub.events.lobby_joined.connect(*this, [this] { not_connected_.hide(); });
}

void LobbySidePanel::addButtons() {
    root_.add<Button>(kBackRect, "Back", theme::kCoral).onTap([this] { onBackTap(); });
    root_.add<Button>(kGiftCodeRect, "Gift code").onTap([this] { hub_.openers.gift_codes(); });
    root_.add<Button>(kCleanRect, "Clean").onTap([this] { onCleanTap(); });
}

// Back to no lobby, no trade and a small chat. The offer button must show again, or onBackTap()
// would go on seeing a running trade.
void LobbySidePanel::reset() {
    root_.hide();
    not_connected_.show();
    offer_button_.show();
    room_king_.setText("");
    online_count_.setText("");
    setChatLarge(false);
}

void LobbySidePanel::open() {
    root_.show();
    // The counterpart of the kLeave in onBackTap(). reset() hides the panel without sending
    // either.
    hub_.settings.updateInterface(Settings::Interface::kJoin);
}

void LobbySidePanel::showRoomInfo(const std::string& king, std::int32_t online_count) {
    room_king_.setText("Room King: " + king);
    online_count_.setText(platform::concat("ONLINE USERS: ", online_count));
}

void LobbySidePanel::setChatLarge(bool large) {
    offers_place_.setVisible(!large);
    chat_panel_.setRect(large ? kLargeChat : kSmallChat);
}

void LobbySidePanel::onBackTap() {
    // A trade whose room has been closed can't be ended, and must not hold the player here.
    if (!offer_button_.visible() && hub_.net.marketplace_connection.connected()) {
        // The panel stays open and no kLeave goes out.
        return hub_.dialogs.alert("Close the trade first!");
    }
    root_.hide();
    hub_.settings.updateInterface(Settings::Interface::kLeave);
}

void LobbySidePanel::onCleanTap() {
    // rows() holds the players who were announced one by one, so the rows of a refreshed list keep
    // their look.
    for (OnlinePlayerRow* row : players_.rows()) row->clean();
    chat_panel_.clearBy(hub_.records.player_record.first_name.value_or(""));
}

}  // namespace quorvale
