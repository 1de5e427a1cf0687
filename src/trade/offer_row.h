#pragma once

#include "common/offers.h"
#include "common/widgets/theme.h"

namespace quorvale {

// Another player's offer in the list, centred on its origin. A busy one can be tapped too.
class OfferRow : public Node {
public:
    static constexpr Size kSize{118, 37};

    OfferRow(Stage& stage, const OfferListEntry& entry, std::function<void()> selected);
};

}  // namespace quorvale
