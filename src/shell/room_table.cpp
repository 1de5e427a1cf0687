#include "shell/room_table.h"

#include "shell/room_table_panel.h"

namespace quorvale {
namespace {

constexpr Duration kFrame = Duration(1s) / platform::FrameClock::kNormalRate;
constexpr Duration kOpening = 8 * kFrame;
constexpr Duration kClosing = 5 * kFrame;
constexpr double kAwayScale = 0.85;

}  // namespace

void RoomTable::open() {
    removeChildren();
    RoomTablePanel& panel = add<RoomTablePanel>(hub_);
    panel_ = panel;
    panel.setScale(kAwayScale);
    panel.tween({.scale = 1}, kOpening, Ease::kBackOut).then([&panel] { panel.listRooms(); });
    toggled.emit(true);
}

void RoomTable::close() {
    RoomTablePanel* panel = std::exchange(panel_, {}).get();
    if (!panel) return;
    panel->setPointerEnabled(false);
    panel->tween({.scale = kAwayScale, .alpha = 0}, kClosing, Ease::kSineIn).then([panel] { panel->remove(); });
    toggled.emit(false);
}

}  // namespace quorvale
