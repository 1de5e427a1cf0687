#pragma once

#include "common/widgets/theme.h"

namespace quorvale {

// A vertical scroll bar. It only reports where its handle is; its owner moves the content.
class DragScrollBar : public Node {
public:
    static constexpr double kWidth = 12;

    DragScrollBar(Stage& stage, Point top_left, double height);

    Node& handle() const { return handle_; }
    double fraction() const { return handle_.y() / travel_; }
    // For content that was moved some other way; not reported.
    void setFraction(double fraction);

    // Every frame while the handle is held: 0 at the top, 1 at the bottom.
    Signal<double> scrolled;

private:
    void grab(Point pointer);
    void step();

    Box& handle_;
    double travel_;
    double grab_offset_ = 0;
    Owner dragging_;
};

}  // namespace quorvale
