#pragma once

#include "common/widgets/theme.h"

namespace quorvale {

// A turning ring, centred on its origin. It costs frames only while it is drawn.
class Spinner : public Node {
public:
    Spinner(Stage& stage, double diameter);

protected:
    Rect contentBounds() const override { return rect_; }
    void paint(platform::Painter& painter) const override;

private:
    void turn();

    Rect rect_;
    mutable bool turning_ = false;
    Owner turns_;
};

// Dims an area and keeps the pointer from it while the server is asked. Hidden at first.
class WaitingOverlay : public Node {
public:
    WaitingOverlay(Stage& stage, Rect area, double corner_radius = theme::kPanelBox.radius);
};

}  // namespace quorvale
