#pragma once

#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/node.h"

namespace quorvale::platform {

// How far a press must move before it counts as a drag.
inline constexpr double kDragThreshold = 6;

enum class Cursor { kArrow, kHand, kText };

// The one pointer, which is the mouse or a finger, and the keyboard. Points are the scene's.
class Input {
public:
    explicit Input(Stage& stage) : stage_(stage) {}

    // ---- For the game ----

    Point pointer() const { return pointer_; }
    // The press under way has become a drag: its release is no tap.
    void cancelTap() { pressed_on_.clear(); }

    // Null when the keys are the game's own, and when the focused field has been hidden.
    Node* focus() const;
    void setFocus(Node* node);

    // Anywhere on the canvas, after the nodes there have had their turn.
    Signal<Point> pointer_pressed;
    Signal<Point> pointer_moved;
    Signal<Point> pointer_released;
    Signal<bool> secondary_button;  // Down or up.
    // After the focused node has had its turn.
    Signal<const KeyEvent&> key_pressed;
    Signal<const KeyEvent&> key_released;
    Signal<> focus_changed;
    // The keyboard's rectangle is empty where the system doesn't report it.
    Signal<Rect> soft_keyboard_shown;
    Signal<> soft_keyboard_hidden;

    // ---- For the window, and for tests ----

    void move(Point point);
    void press(Point point);
    void release(Point point);
    // The mouse left the window, or the finger was lifted: nothing is hovered any more.
    void leave();
    void secondary(Point point, bool down);
    void wheel(Point point, double distance);
    void keyDown(const KeyEvent& event);
    void keyUp(const KeyEvent& event);
    void text(const TextEvent& event);

    Cursor cursor() const;
    // Call when the scene has changed under a resting pointer.
    void updateHover();

private:
    // The node at the point, then its ancestors.
    using Chain = std::vector<Ref<Node>>;
    Chain chainAt(Point point) const;
    void tap(const Chain& chain, const Chain& pressed_on, Point point);
    void focusNext(bool backwards);

    struct Tap {
        Point point;
        Duration time;
    };

    Stage& stage_;
    Point pointer_;
    bool is_present_ = false;
    Chain hovered_;
    Chain pressed_on_;
    std::optional<Tap> last_tap_;
    Ref<Node> focus_;
};

}  // namespace quorvale::platform
