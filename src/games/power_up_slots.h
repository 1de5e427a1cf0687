#pragma once

#include <vector>

#include "common/falling_rules.h"
#include "shell/app_root.h"

namespace quorvale::falling {

// The three power-ups. Each can be asked for once a run; its effect waits for the server's answer.
class PowerUpSlots : public Node {
public:
    explicit PowerUpSlots(AppRoot& hub);

    // Those that the vault holds can be used again.
    void rearm();
    // Sends nothing if it is used or not owned.
    void request(PowerUp power_up);
    // The server has granted it.
    void spend(PowerUp power_up);

    Signal<PowerUp> slot_tapped;

private:
    struct Slot {
        Node& icon;
        bool used = false;
    };

    Slot& slotOf(PowerUp power_up) { return slots_[static_cast<std::size_t>(power_up)]; }

    AppRoot& hub_;
    std::vector<Slot> slots_;
};

}  // namespace quorvale::falling
