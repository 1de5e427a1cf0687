#include "shell/windows.h"

#include <vector>

namespace quorvale {

Windows::Windows(Node& layer) : layer_(layer), shade_(layer.add<Box>(kCanvas, BoxStyle{theme::kShade})) {
    shade_.setName("shade");
    shade_.hide();
}

void Windows::track(Node& window) {
    window.removed.connect(shade_, [this] { placeShade(); });
    placeShade();
    auto* framed = dynamic_cast<Window*>(&window);
    if (!framed) return;
    framed->dismissed.connect(shade_, [this] { placeShade(); });

    // Typing must not go on in a field that the new window has covered.
    platform::Input& input = layer_.stage().input;
    if (framed->isModal() && input.focus() && !input.focus()->isWithin(window)) input.setFocus(nullptr);
}

void Windows::removeAll() {
    // A window's removal may open another, which is then left as it is.
    std::vector<Ref<Node>> open;
    for (const auto& node : layer_.children()) {
        if (node.get() != &shade_) open.emplace_back(*node);
    }
    for (const Ref<Node>& node : open) {
        if (node) node->remove();
    }
}

// One shade serves all: it lies right under the topmost modal window, which is usually found at once.
void Windows::placeShade() {
    const Window* topmost = nullptr;
    for (auto node = layer_.children().rbegin(); node != layer_.children().rend() && !topmost; ++node) {
        const auto* window = dynamic_cast<const Window*>(node->get());
        if (window && window->isModal()) topmost = window;
    }
    shade_.setVisible(topmost != nullptr);
    if (topmost) shade_.placeBelow(*topmost);
    changed.emit();
}

}  // namespace quorvale
