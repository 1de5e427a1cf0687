#pragma once

#include <string_view>

#include "common/widgets/theme.h"

namespace quorvale {

// All in the scroller's own coordinates, whose origin is the top-left corner of its view.
struct HoverScrolling {
    Size view;
    double scrolls_above;            // Content up to this height stands still.
    double kept_in_view;             // This much of the content still shows when it is scrolled to its end.
    double upper_edge;               // A pointer above this brings the top into view,
    double lower_edge;               // and one below this the bottom,
    double from_x = -kCanvas.width;  // as long as it is between these two.
    double to_x = kCanvas.width;
};

// A view whose content slides while the pointer rests beyond its upper or lower edge. Arrows there show where to point.
class HoverScroller : public Node {
public:
    HoverScroller(Stage& stage, const HoverScrolling& scrolling, std::string_view empty_text);

    Node& content() const { return content_; }

    // Call after filling the content.
    void setContentHeight(double height);
    void scrollToTop() { scrollTo(0); }

private:
    bool scrolls() const { return content_height_ > scrolling_.scrolls_above; }
    void step();
    void scrollTo(double content_y);

    HoverScrolling scrolling_;
    Node& content_;
    TextField& empty_note_;
    Sprite& up_arrow_;
    Sprite& down_arrow_;
    double content_height_ = 0;
    Owner stepping_;
};

}  // namespace quorvale
