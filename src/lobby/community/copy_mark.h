#pragma once

#include "common/widgets/theme.h"

namespace quorvale {

// Says for a while that something is on the clipboard. Centred on its origin, and unseen until then.
class CopyMark : public Node {
public:
    explicit CopyMark(Stage& stage);

    void flash();
};

}  // namespace quorvale
