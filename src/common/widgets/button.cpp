/*
 * Builds the button from a shadow, a face and a highlight, with the caption or icon inside the
 * face so that it sinks along. Pointer signals change hovered_ and held_, and redraw works out the
 * whole look from these, enabled_ and color_, so a change to any of them has to be followed by
 * redraw. makeTappable gives a plain row similar behaviour without a Button.
 */
#include "common/widgets/button.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace quorvale {
namespace {

constexpr double kDepth = 1.5;  // How far the face stands above its shadow, and sinks when pressed.
constexpr double kRadius = 6;
constexpr double kCaptionInset = 3;
constexpr double kIconShare = 0.62;
constexpr double kHoverLight = 0.2;
constexpr double kPressShade = 0.12;
constexpr double kRowHoverLight = 0.1;
constexpr Color kDisabledFace = Color::rgb(0x6F74A6);

// A height of 28 gives 11.76; heights under about 22.6 stay at 9.5, and those over about 32.1 at
// 13.5.
double captionSize(double height) {
    return std::clamp(height * 0.42, 9.5, 13.5);
}

}  // namespace

// The face is shorter than the rectangle by kDepth, which leaves room for the shadow: at a height
// of 30 the face spans -15 to 13.5 and the shadow -13.5 to 15. The members must stay declared in
// this order, since the boxes are built from face_rect_ and the highlight is added to face_.
Button::Button(Stage& stage, Rect rect, Color color)
    : Node(stage),
      face_rect_{-rect.width / 2, -rect.height / 2, rect.width, rect.height - kDepth},
      color_(color),
      shadow_(add<Box>(face_rect_.moved({0, kDepth}), BoxStyle{theme::kInk, kRadius})),
      face_(add<Box>(face_rect_, BoxStyle{color, kRadius, theme::kInk, theme::kOutline})),
      highlight_(
          face_.add<Box>(Rect{face_rect_.x + 4, face_rect_.y + 3, rect.width - 8, std::min(rect.height * 0.28, 11.0)},
                         BoxStyle{platform::kWhite.faded(0.24), 3.5})) {
    setPosition(rect.centre());
    entered.connect(*this, [this] {
        hovered_ = true;
        redraw();
    });
    left.connect(*this, [this] {
        hovered_ = false;
        // Sliding off counts as letting go, because the release may then happen over something
        // else.
        setHeld(false);
    });
    pressed.connect(*this, [this] { setHeld(enabled_); });
    released.connect(*this, [this] { setHeld(false); });
    tapped.connect(*this, [this] {
        if (enabled_) clicked.emit();
    });
    redraw();
}

Button::Button(Stage& stage, Rect rect, std::string_view caption, Color color) : Button(stage, rect, color) {
    const TextStyle style = theme::kOnPaper.sized(captionSize(rect.height)).bolded().centred();
    const Rect line{face_rect_.x + kCaptionInset, face_rect_.y, rect.width - 2 * kCaptionInset, face_rect_.height};
    caption_ = &face_.add<TextField>(line, style, caption);
}

Button::Button(Stage& stage, Rect rect, Art icon, std::string name, Color color) : Button(stage, rect, color) {
    const double side = std::min(rect.width, rect.height) * kIconShare;
    face_.add<Sprite>(Rect::centred({side, side}, face_rect_.centre()), std::move(icon));
    setName(std::move(name));
}

Button& Button::onTap(std::function<void()> action) {
    clicked.connect(*this, std::move(action));
    return *this;
}

std::string Button::caption() const {
    // An icon button has no text field, so its name stands in, and setCaption leaves it as it is.
    return caption_ ? caption_->text() : name();
}

void Button::setCaption(std::string_view caption) {
    if (caption_) caption_->setText(caption);
}

void Button::setColor(Color color) {
    color_ = color;
    redraw();
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling a button that is held lets it go and reports that; enabling one never presses it.
    setHeld(held_ && enabled);
}

void Button::setHeld(bool is_held) {
    // The signal goes out last, so a listener finds the new state already drawn, and only on a
    // change, so a release after sliding off is not reported twice.
    const bool changed = std::exchange(held_, is_held) != is_held;
    redraw();
    if (changed) held.emit(is_held);
}

void Button::redraw() {
    Color fill = color_;
    // The order ranks the states: disabled hides pressed, and pressed hides hovered.
    if (!enabled_) {
        fill = kDisabledFace;
    } else if (held_) {
        fill = color_.mixed(theme::kInk, kPressShade);
    } else if (hovered_) {
        // Paper can get no lighter, so it warms.
        fill = color_.mixed(color_ == theme::kPaper ? theme::kSun : platform::kWhite, kHoverLight);
    }
    face_.setFill(fill);
    face_.setY(held_ ? kDepth : 0);
    shadow_.setVisible(!held_);
    highlight_.setVisible(enabled_ && color_ != theme::kPaper);
}

void makeTappable(Node& node, Box& face, std::function<void()> action) {
    // Shared by the two handlers below, which outlive this call.
    const auto rest = std::make_shared<Color>();
    const auto lit = [](Color color) {
        return color.mixed(color == theme::kPaper ? theme::kSun : platform::kWhite, kRowHoverLight);
    };
    node.entered.connect(face, [&face, rest, lit] { face.setFill(lit(*rest = face.style().fill)); });
    node.left.connect(face, [&face, rest, lit] {
        // If something else has recoloured the face meanwhile, that colour stays instead of being
        // overwritten with the old one.
        if (face.style().fill == lit(*rest)) face.setFill(*rest);
    });
    node.tapped.connect(node, std::move(action));
}

}  // namespace quorvale
