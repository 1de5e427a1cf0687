#pragma once

#include "common/widgets/theme.h"

namespace quorvale {

// The town under its sky, for the whole canvas. Its ground is at y 350.
inline Art townArt() {
    return {"shell/town"};
}

}  // namespace quorvale
