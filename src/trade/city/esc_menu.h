#pragma once

#include <cstdint>
#include <string_view>

#include "common/widgets/theme.h"

namespace quorvale {

// The strip with the player's name and coins, which Escape fades out and in.
class EscMenu : public Node {
public:
    EscMenu(Stage& stage, std::string_view name, std::int64_t coins);

    void toggle();

private:
    bool active_ = true;
};

}  // namespace quorvale
