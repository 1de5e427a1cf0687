#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace quorvale::server {

// At most one object of each type, made on first use.
class States {
public:
    template <typename State>
    State& get() {
        for (const auto& [type, state] : states_) {
            if (*type == typeid(State)) return *static_cast<State*>(state.get());
        }
        const auto state = std::make_shared<State>();
        states_.emplace_back(&typeid(State), state);
        return *state;
    }

private:
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> states_;
};

}  // namespace quorvale::server
