#pragma once

#include "shell/app_root.h"

namespace quorvale {

class RoomTablePanel;

// The room list's coming and going. Each opening makes a fresh panel, which lists the rooms once it stands still.
class RoomTable : public Node {
public:
    explicit RoomTable(AppRoot& hub) : Node(hub.stage), hub_(hub) {}

    void open();
    void close();

    Signal<bool> toggled;

private:
    AppRoot& hub_;
    Ref<RoomTablePanel> panel_;
};

}  // namespace quorvale
