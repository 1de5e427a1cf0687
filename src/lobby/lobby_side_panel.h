#pragma once

#include <string>

#include "common/widgets/button.h"
#include "shell/app_root.h"

namespace quorvale {

class ChatInput;
class ChatPanel;
class OnlinePlayersList;

// Where the players of a lobby chat, see who is there and make offers: hub.feature<LobbySidePanel>().
// It fills the canvas, and is shown and hidden rather than rebuilt, so its chat carries over to the next lobby.
class LobbySidePanel : public Owner {
public:
    // On the canvas. The chat lies below it and the online list to its right.
    static constexpr Rect kOffersRect{10, 42, 420, 212};

    explicit LobbySidePanel(AppRoot& hub);

    void open();
    bool isOpen() const { return root_.visible(); }

    // For the offers panel: an empty well whose origin is the top-left corner of kOffersRect. Hidden, with all that is
    // in it, while the chat is large.
    Node& offersPlace() const { return offers_place_; }
    // Connect to its `clicked`. Hiding it marks a running trade, during which the panel can't be closed.
    Button& offerButton() const { return offer_button_; }

    ChatPanel& chatPanel() const { return chat_panel_; }
    ChatInput& input() const { return input_; }

    void showRoomInfo(const std::string& king, std::int32_t online_count);

private:
    void addButtons();
    void reset();
    void setChatLarge(bool large);
    void onBackTap();
    void onCleanTap();

    AppRoot& hub_;
    Node& root_;
    TextField& room_king_;
    TextField& online_count_;
    OnlinePlayersList& players_;
    Node& not_connected_;
    Node& offers_place_;
    ChatPanel& chat_panel_;
    ChatInput& input_;
    Button& offer_button_;
};

}  // namespace quorvale
