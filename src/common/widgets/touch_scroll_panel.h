#pragma once

#include <string_view>

#include "common/widgets/scroll_area.h"

namespace quorvale {

// A list that follows a vertical drag and glides on after it. A press that became a drag taps no row.
// The mark beside it can be dragged too, as a scroll bar's thumb is.
class TouchScrollPanel : public ScrollArea {
public:
    TouchScrollPanel(Stage& stage, Rect view, std::string_view empty_text);

    void update() override;
    void scrollToTop();

    // The content's y at the end of a move that begins.
    Signal<double> heading;

private:
    double clamped(double content_y) const;
    void beginDrag(Point pointer);
    void drag(Point pointer);
    void endDrag();
    void moveTo(double content_y, Duration glide = {});

    Box& position_mark_;
    double press_y_ = 0;
    double content_y_at_press_ = 0;
    bool holds_mark_ = false;
    bool is_drag_ = false;
    double speed_ = 0;  // Points per second.
    Duration last_move_{};
    Owner dragging_;
};

}  // namespace quorvale
