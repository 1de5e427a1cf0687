#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "shell/app_root.h"

namespace quorvale {

// The twelve lobbies on three pages, with how many players each has, and their access rules.
class RoomTablePanel : public Window {
public:
    explicit RoomTablePanel(AppRoot& hub);

    // The pages wait until both listings have come. If the server refuses one, they go on waiting for the refresh
    // button.
    void listRooms();

private:
    struct Listing {
        std::vector<platform::RoomInfo> cities;
        std::vector<platform::RoomInfo> lobbies;
    };

    void onListingFailed(const platform::Error& error);
    void showPage();
    void addRow(const Lobby& lobby, Rect rect);
    bool admitsPlayer(const Lobby& lobby) const;
    void onJoinTap(const Lobby& lobby, std::int64_t players);

    AppRoot& hub_;
    Node& rows_;
    Lobby::Page page_ = Lobby::Page::kOpen;
    std::optional<Listing> listing_;
};

}  // namespace quorvale
