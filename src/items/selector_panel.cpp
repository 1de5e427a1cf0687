/*
 * Puts two hover scrollers side by side, each scrolling for a pointer in its own horizontal range.
 */
#include "items/selector_panel.h"

namespace quorvale {
namespace {

constexpr double kUpperEdge = -10;
constexpr double kLowerEdge = 150;
constexpr double kHeight = SelectorPanel::kHeight;

// The values follow the order of HoverScrolling's fields. With kHeight as both the second and the
// third, a column scrolls only when it is taller than the view, and its end still fills the view.
constexpr HoverScrolling kAllColumn{{SelectorPanel::kAllWidth, kHeight},
                                    kHeight,
                                    kHeight,
                                    kUpperEdge,
                                    kLowerEdge,
                                    -kCanvas.width,
                                    SelectorPanel::kAllWidth};
// The left limit is in this column's own coordinates, so it is the same place as the other
// column's right limit, and the two ranges meet there.
constexpr HoverScrolling kSelectedColumn{{SelectorPanel::kSelectedWidth, kHeight},
                                         kHeight,
                                         kHeight,
                                         kUpperEdge,
                                         kLowerEdge,
                                         SelectorPanel::kAllWidth - SelectorPanel::kSelectedX};

}  // namespace

SelectorPanel::SelectorPanel(Stage& stage, std::string_view nothing_listed, std::string_view nothing_selected)
    : Node(stage),
      all_(add<HoverScroller>(kAllColumn, nothing_listed)),
      selected_(addAt<HoverScroller>({kSelectedX, 0}, kSelectedColumn, nothing_selected)) {}

// Measures what the columns hold at this moment, so it has to be called after tiles are added,
// moved or removed.
void SelectorPanel::update() {
    for (HoverScroller* column : {&all_, &selected_}) column->setContentHeight(column->content().bounds().bottom());
}

}  // namespace quorvale
