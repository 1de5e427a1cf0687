#pragma once

#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

namespace quorvale {

// Keeps one object of each feature class for a hub that knows none of them. Later ones are destroyed first.
class FeatureSet {
public:
    ~FeatureSet() {
        while (!features_.empty()) features_.pop_back();
    }

    template <typename Feature, typename... Args>
    Feature& add(Args&&... args) {
        auto feature = std::make_shared<Feature>(std::forward<Args>(args)...);
        features_.emplace_back(&typeid(Feature), feature);
        return *feature;
    }

    template <typename Feature>
    Feature& get() const {
        for (const auto& [type, feature] : features_) {
            if (*type == typeid(Feature)) return *static_cast<Feature*>(feature.get());
        }
        throw std::logic_error("a feature is used before it is installed");
    }

private:
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> features_;
};

}  // namespace quorvale
