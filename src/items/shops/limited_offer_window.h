#pragma once

#include <cstdint>
#include <string_view>

#include "shell/app_root.h"

namespace quorvale {

// Sells a pet for as long as the code event's record says that some remain.
class LimitedOfferWindow : public Window {
public:
    static constexpr std::string_view kPet = "bird";
    static constexpr std::int64_t kPrice = 4500;

    explicit LimitedOfferWindow(AppRoot& hub);
};

}  // namespace quorvale
