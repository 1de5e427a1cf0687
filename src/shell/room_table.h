#pragma once

#include <functional>

#include "shell/app_root.h"

namespace quorvale {

class RoomTablePanel;

// The room list's coming and going. Each opening makes a fresh panel, which lists the rooms once it stands still.
class RoomTable : public Node {
public:
    explicit RoomTable(AppRoot& hub) : Node(hub.stage), hub_(hub) {}

    void open();
    void close();

    // The listing, or a join, found the server gone or silent. On a world of this machine its server is started again,
    // as the game's start does, and the list asks again, or the join is tried again if one is given; elsewhere, or if
    // that fails, the final screen says what happened.
    void listingLost(const platform::Error& error, std::function<void()> join_again = {});
    void listed() { world_started_ = false; }

    Signal<bool> toggled;

private:
    AppRoot& hub_;
    Ref<RoomTablePanel> panel_;
    // Since the last listing that came: a server that goes again at once would be started for ever.
    bool world_started_ = false;
    // Meanwhile a fresh panel doesn't list the rooms by itself.
    bool starting_world_ = false;
};

}  // namespace quorvale
