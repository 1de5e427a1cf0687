#pragma once

#include <type_traits>
#include <utility>

#include "common/widgets/window.h"

namespace quorvale {

// The open windows and pop-ups, newest on top. A window is open for as long as it is in the scene: there is no second
// record to keep in step, so closing an older copy never orphans a newer one.
class Windows {
public:
    explicit Windows(Node& layer);

    static constexpr std::size_t kMostOfAKind = 20;

    // T is a Window, or any node that places itself; it is made as Node::add makes it. No more than a few of a kind
    // stay open, so that a flood of them from the server ends with the newest: the oldest goes.
    template <typename T, typename... Args>
    T& open(Args&&... args) {
        T& window = layer_.add<T>(std::forward<Args>(args)...);
        track(window);
        std::size_t newer = 0;
        for (auto node = layer_.children().rbegin(); node != layer_.children().rend(); ++node) {
            if (dynamic_cast<T*>(node->get()) && ++newer > kMostOfAKind) {
                (*node)->remove();
                break;
            }
        }
        return window;
    }

    // Null, and nothing changes, while a T is open.
    template <typename T, typename... Args>
    T* openOnce(Args&&... args) {
        return find<T>() ? nullptr : &open<T>(std::forward<Args>(args)...);
    }

    // The newest open T, or null.
    template <typename T>
    T* find() const {
        for (auto node = layer_.children().rbegin(); node != layer_.children().rend(); ++node) {
            if (T* window = dynamic_cast<T*>(node->get())) return window;
        }
        return nullptr;
    }

    platform::Stage& stage() const { return layer_.stage(); }

    // Whether a modal window keeps the player from the screen below.
    bool coverScreen() const { return shade_.visible(); }

    // Takes away every window and pop-up at once, with no closing of its own: for a screen from which no answer of
    // the server can come, so that nothing is left waiting for one.
    void removeAll();

    // A window opened, is on its way out, or went.
    Signal<> changed;

private:
    void track(Node& window);
    void placeShade();

    Node& layer_;
    Box& shade_;
};

}  // namespace quorvale
