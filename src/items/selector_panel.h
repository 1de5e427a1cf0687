#pragma once

#include <string_view>

#include "items/hover_scroller.h"

namespace quorvale {

// Two columns side by side, each sliding while the pointer rests near its ends.
class SelectorPanel : public Node {
public:
    static constexpr double kHeight = 180;
    static constexpr double kAllWidth = 200;
    static constexpr double kSelectedWidth = 80;
    static constexpr double kSelectedX = kAllWidth + 8;
    static constexpr double kWidth = kSelectedX + kSelectedWidth;

    SelectorPanel(Stage& stage, std::string_view nothing_listed, std::string_view nothing_selected);

    HoverScroller& all() const { return all_; }
    HoverScroller& selected() const { return selected_; }

    // Call after changing either column's content.
    void update();

private:
    HoverScroller& all_;
    HoverScroller& selected_;
};

}  // namespace quorvale
