#pragma once

#include <cstdint>

#include "common/widgets/theme.h"

namespace quorvale {

// A player's level, or the emblem of their rank, centred on its origin. It reads from a size of 20 points up.
class LevelBadge : public Node {
public:
    LevelBadge(Stage& stage, double size, std::int32_t level = 1);

    // A level that has no badge shows the first.
    void setLevel(std::int32_t level);
    std::int32_t level() const { return level_; }

private:
    Sprite& shield_;
    Sprite& emblem_;
    TextField& number_;
    std::int32_t level_ = 1;
};

}  // namespace quorvale
