#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <vector>

#include "platform/owner.h"

namespace quorvale::platform {

// Calls its listeners in the order in which they connected. A listener may connect others (they hear the next emit),
// end any owner, or destroy the signal.
template <typename... Args>
class Signal {
public:
    // The listener takes the signal's arguments, or none.
    template <typename Listener>
    void connect(const Owner& owner, Listener listener) {
        if constexpr (std::invocable<Listener&, Args...>) {
            add({owner, std::move(listener)});
        } else {
            add({owner, [listener = std::move(listener)](Args...) mutable { listener(); }});
        }
    }

    void emit(Args... args) const {
        const std::shared_ptr<const Listeners> listeners = listeners_;
        if (!listeners) return;
        for (const auto& listener : *listeners) (*listener)(args...);
    }

    bool hasListeners() const {
        return listeners_ &&
               std::any_of(listeners_->begin(), listeners_->end(), [](const auto& one) { return one->alive(); });
    }

private:
    using Listeners = std::vector<std::shared_ptr<const Callback<Args...>>>;

    // The list is replaced, never changed, so an emit under way keeps the one it began with.
    void add(Callback<Args...> callback) {
        auto listeners = std::make_shared<Listeners>();
        if (listeners_) {
            for (const auto& listener : *listeners_) {
                if (listener->alive()) listeners->push_back(listener);
            }
        }
        listeners->push_back(std::make_shared<const Callback<Args...>>(std::move(callback)));
        listeners_ = std::move(listeners);
    }

    std::shared_ptr<const Listeners> listeners_;
};

}  // namespace quorvale::platform
