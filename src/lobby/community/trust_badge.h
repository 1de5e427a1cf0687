#pragma once

#include "common/widgets/theme.h"

namespace quorvale {

// A seal, centred on its origin, that explains trust points while the pointer is on it.
class TrustBadge : public Node {
public:
    explicit TrustBadge(Stage& stage);
};

}  // namespace quorvale
