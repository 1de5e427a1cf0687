/*
 * Shows a slot for each power-up and sees to it that one is asked for only once until it is
 * rearmed. A tap merely emits slot_tapped; request does the checks and sends the code, and spend
 * hides the icon.
 */
#include "games/power_up_slots.h"

#include "common/messages/games.h"
#include "common/widgets/item_icon.h"
#include "common/widgets/layout.h"

namespace quorvale::falling {
namespace {

constexpr Grid kSlots{{472, 406, 120, 36}, kPowerUps.size()};
constexpr BoxStyle kEmptySlot{theme::kInk.faded(0.3), 7};
constexpr double kGhostAlpha = 0.3;
constexpr double kIconInset = 4;
constexpr Size kKeySize{14, 14};

}  // namespace

PowerUpSlots::PowerUpSlots(AppRoot& hub) : Node(hub.stage), hub_(hub) {
    for (const PowerUpInfo& info : kPowerUps) {
        // The number of slots so far picks the cell. Slots thus stand in the order of kPowerUps,
        // which must match the values of PowerUp, as slotOf uses those as indices.
        const Rect cell = kSlots.cell(slots_.size());
        // A faint copy under the real icon, so the slot still shows its item once the icon is
        // hidden.
        add<Box>(cell, kEmptySlot).add<Sprite>(cell.grown(-kIconInset), itemArt(info.item)).setAlpha(kGhostAlpha);

        auto& icon = add<Box>(cell, theme::kPaperBox);
        icon.setName(std::string(info.item));
        icon.add<Sprite>(cell.grown(-kIconInset), itemArt(info.item));
        const Rect key = Rect::centred(kKeySize, cell.topLeft() + Point{3, 2});
        icon.add<Box>(key, BoxStyle{theme::kInk, 4})
            .add<TextField>(key, theme::kBody.sized(9).bolded().centred(), std::string(1, info.key));
        makeTappable(icon, icon, [this, kind = info.kind] { slot_tapped.emit(kind); });
        icon.hide();
        slots_.push_back({icon});
    }
    rearm();
}

void PowerUpSlots::rearm() {
    for (const PowerUpInfo& info : kPowerUps) {
        // Skipped and not reset: a slot whose item is gone stays as it was.
        if (!hub_.records.hasItem(info.item)) continue;
        slotOf(info.kind).icon.show();
        slotOf(info.kind).used = false;
    }
}

void PowerUpSlots::request(PowerUp power_up) {
    const PowerUpInfo& info = infoOf(power_up);
    if (slotOf(power_up).used || !hub_.records.hasItem(info.item)) return;
    // Marked before the answer arrives, so a second press in the meantime sends nothing.
    slotOf(power_up).used = true;
    hub_.net.minigame_connection.send(msg::kPowerUp, info.code);
}

void PowerUpSlots::spend(PowerUp power_up) {
    slotOf(power_up).icon.hide();
    slotOf(power_up).used = true;
}

}  // namespace quorvale::falling
