#pragma once

#include <string_view>

#include "common/widgets/drag_scroll_bar.h"
#include "common/widgets/scroll_area.h"

namespace quorvale {

struct BarScrolling {
    bool always_show_bar = false;  // Otherwise only while the rows nearly fill the view, or more.
    double tail = 0;               // Empty room after the last row.
    Duration glide{};              // How long the content takes to follow the handle.
};

// A list with a DragScrollBar at its right, inside the rectangle. The wheel moves the bar too.
class BarScrollList : public ScrollArea {
public:
    BarScrollList(Stage& stage, Rect rect, std::string_view empty_text, BarScrolling scrolling = {});

    // Of the view, which is what a row may fill.
    double rowWidth() const { return view_size_.width; }
    DragScrollBar& bar() const { return bar_; }

    void update() override;

private:
    double range() const;
    void follow(double fraction);

    BarScrolling scrolling_;
    DragScrollBar& bar_;
};

}  // namespace quorvale
