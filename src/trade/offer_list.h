#pragma once

#include <vector>

#include "common/offers.h"
#include "common/widgets/theme.h"

namespace quorvale {

// The other players' offers in columns of five, which slide while the pointer rests beyond either side.
// Its origin is the centre of its view.
class OfferList : public Node {
public:
    OfferList(Stage& stage, Size view);

    void displayOffers(const std::vector<OfferListEntry>& entries);

    Signal<const OfferListEntry&> selected;

private:
    double leftmostX() const;
    void followPointer();
    void step();
    void scrollTo(double x);

    Node& rows_;
    Node& empty_note_;
    Sprite& left_arrow_;
    Sprite& right_arrow_;
    Owner stepping_;
    bool is_stepping_ = false;
};

}  // namespace quorvale
