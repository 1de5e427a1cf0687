/*
 * Cuts a rectangle into equal buttons; a tap lights its button and then reports the index.
 */
#include "common/widgets/tabs.h"

#include "common/widgets/layout.h"

namespace quorvale {
namespace {

constexpr double kTabGap = 3;

}  // namespace

Tabs::Tabs(Stage& stage, Rect rect, const std::vector<std::string_view>& captions) : Node(stage) {
    const Grid grid{rect, static_cast<int>(captions.size()), 1, kTabGap};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        buttons_.push_back(&add<Button>(grid.cell(i), captions[i], theme::kMuted).onTap([this, i] {
            // Lit before the signal, so a listener that calls select() has the last word.
            select(i);
            chosen.emit(i);
        }));
    }
}

void Tabs::select(std::optional<std::size_t> index) {
    // An empty index equals no i, so it turns every tab grey.
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setColor(i == index ? theme::kSun : theme::kMuted);
}

}  // namespace quorvale
