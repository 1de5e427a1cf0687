#pragma once

#include "common/records.h"
#include "common/widgets/theme.h"

namespace quorvale {

// The player's own name on a plate.
class OwnNamePlate : public Box {
public:
    OwnNamePlate(Stage& stage, Rect rect, const PlayerRecord& own)
        : Box(stage, rect, BoxStyle{theme::kWell, rect.height / 2}) {
        add<TextField>(rect.grown(-3), theme::kStrong.centred().on(theme::kWell)).setHtml(own.name.value_or(""));
    }
};

}  // namespace quorvale
