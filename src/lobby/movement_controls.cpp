/*
 * Turns four on-screen buttons and the keyboard into calls on the player's own avatar. A button
 * reports both press and release, while a key is first checked against what else may want it.
 * Walks begun by key are marked in key_walks_, and just those are ended by a key release or a
 * change of activation.
 */
#include "lobby/movement_controls.h"

#include <algorithm>
#include <utility>

#include "common/widgets/icons.h"
#include "lobby/lobby_side_panel.h"

namespace quorvale {
namespace {

using platform::Key;
using platform::KeyEvent;

constexpr Rect kLeftRect{10, 373, 49, 59};
constexpr Rect kRightRect{64, 373, 49, 59};
constexpr Rect kJumpRect{487, 373, 49, 59};
constexpr Rect kBoostRect{541, 373, 49, 59};

std::optional<Facing> wayOf(const KeyEvent& key) {
    if (key.key == Key::kRight || key.isLetter('D')) return Facing::kRight;
    if (key.key == Key::kLeft || key.isLetter('A')) return Facing::kLeft;
    return std::nullopt;
}

}  // namespace

MovementControls::MovementControls(AppRoot& hub) : hub_(hub), avatar_(hub.feature<OwnAvatar>()) {
    addButtons();
    hub.stage.input.key_pressed.connect(*this, [this](const KeyEvent& key) { onKeyDown(key); });
    hub.stage.input.key_released.connect(*this, [this](const KeyEvent& key) {
        // A release marked as a repeat is skipped, so that a held key goes on walking.
        if (const auto way = wayOf(key); way && !key.repeated) releaseKey(*way);
    });
    // A key that is let go in another program is never reported.
    hub.device.desktop.activation_changed.connect(*this, [this] {
        // Both ways can be released blindly, as releaseKey() does nothing for a way that no key
        // began.
        releaseKey(Facing::kRight);
        releaseKey(Facing::kLeft);
    });
}

void MovementControls::addButtons() {
    const auto add = [this](Rect rect, Art art, const char* name, auto held) {
        hub_.layers.avatars.add<Button>(rect, std::move(art), name).held.connect(*this, held);
    };
    const auto walk = [this](Facing way) {
        return [this, way](bool down) { down ? avatar_.startWalking(way) : avatar_.stopWalking(way); };
    };
    add(kLeftRect, icon("left"), "walk left", walk(Facing::kLeft));
    add(kRightRect, icon("right"), "walk right", walk(Facing::kRight));
    add(kJumpRect, icon("up"), "jump", [this](bool down) {
        if (down) avatar_.jump();
    });
    add(kBoostRect, icon("bolt", theme::kSun), "boost", [this](bool down) {
        if (down) avatar_.powerBoost();
    });
}

// Keys belong to the avatar while the main screen is in view and no input has the focus.
bool MovementControls::keysAreFree() const {
    const bool full_screen = hub_.feature<LobbySidePanel>().isOpen() ||
                             std::ranges::any_of(hub_.layers.full_screen.children(), &Node::visible);
    return !full_screen && !hub_.stage.input.focus() && !hub_.windows.coverScreen();
}

void MovementControls::onKeyDown(const KeyEvent& key) {
    // This holds back presses alone: a walk begun before a window opened still ends when its key
    // is let go.
    if (key.repeated || key.control || !keysAreFree()) return;
    if (const auto way = wayOf(key)) {
        // Facing serves as the index, so its values must stay 0 and 1.
        key_walks_[static_cast<std::size_t>(*way)] = true;
        avatar_.startWalking(*way);
    } else if (key.key == Key::kSpace || key.key == Key::kUp) {
        avatar_.jump();
    } else if (key.key == Key::kShift) {
        avatar_.powerBoost();
    }
}

void MovementControls::releaseKey(Facing way) {
    // Reads and clears the mark in one go, so one walk is stopped once, even if activation changes
    // before the key comes up.
    if (std::exchange(key_walks_[static_cast<std::size_t>(way)], false)) avatar_.stopWalking(way);
}

}  // namespace quorvale
