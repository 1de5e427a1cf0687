#pragma once

#include "common/widgets/theme.h"

namespace quorvale::falling {

// A skydiver, centred on its origin and facing right.
class Figure : public Node {
public:
    static constexpr Color kOwnColor = theme::kCoral;
    static constexpr Color kOpponentColor = theme::kRare;

    Figure(Stage& stage, Color gear) : Node(stage), gear_(gear) {}

    // The next pose of limbs and scarf in the wind.
    void flutter();
    void face(bool right) { setScaleX(right ? 1 : -1); }

protected:
    Rect contentBounds() const override;
    void paint(platform::Painter& painter) const override;

private:
    Color gear_;
    int frame_ = 0;
};

// The other player of a duel, under a name tag.
class OpponentFigure : public Node {
public:
    OpponentFigure(Stage& stage, std::string_view name_html);

    void glideTo(double x);
    Figure& figure() const { return figure_; }

private:
    Figure& figure_;
};

}  // namespace quorvale::falling
