#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/widgets/theme.h"

namespace quorvale {

// The one button: a coloured face with a caption or an icon. Its origin is its centre.
//     add<Button>(kBuyRect, "Buy", theme::kMint).onTap([this] { onBuyTap(); });
class Button : public Node {
public:
    Button(Stage& stage, Rect rect, std::string_view caption, Color color = theme::kPaper);
    // `name` says what the icon means.
    Button(Stage& stage, Rect rect, Art icon, std::string name, Color color = theme::kPaper);

    // For an action on whatever holds the button; anything else connects to `clicked` with its own owner.
    Button& onTap(std::function<void()> action);

    // From its first tap on it stays half transparent: for a button whose window is on its way out by then.
    Button& dimOnTap() {
        return onTap([this] { setAlpha(0.5); });
    }

    std::string caption() const;
    void setCaption(std::string_view caption);
    void setColor(Color color);
    // A disabled button looks idle and reports nothing.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }

    Signal<> clicked;
    // Pressed (true), and let go or slid off (false): for a button that acts while it is held.
    Signal<bool> held;

private:
    Button(Stage& stage, Rect rect, Color color);

    void setHeld(bool is_held);
    void redraw();

    Rect face_rect_;
    Color color_;
    Box& shadow_;
    Box& face_;
    Box& highlight_;
    TextField* caption_ = nullptr;
    bool enabled_ = true;
    bool hovered_ = false;
    bool held_ = false;
};

// Makes a row or a tile act as a button: `face` lights up under the pointer, and a tap on `node` runs the action.
// The face goes back to the colour that it had when the pointer came.
void makeTappable(Node& node, Box& face, std::function<void()> action);

}  // namespace quorvale
