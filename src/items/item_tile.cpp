/*
 * Draws an item with its count and turns it while the pointer is over it.
 */
#include "items/item_tile.h"

#include <cmath>
#include <utility>

namespace quorvale {
namespace {

constexpr double kTilt = 10;
constexpr double kSecondsPerDegree = 0.01;

}  // namespace

// The icon is made from code_ because the parameter has been moved from by then.
ItemTile::ItemTile(Stage& stage, ItemCode code, std::int64_t amount, double side)
    : Node(stage), code_(std::move(code)), amount_(amount), icon_(add<ItemIcon>(side, code_)) {
    setName(code_);
    icon_.setAmount(amount);
    entered.connect(*this, [this] { tiltTo(kTilt); });
    left.connect(*this, [this] { tiltTo(0); });
}

void ItemTile::setAmount(std::int64_t amount) {
    amount_ = amount;
    icon_.setAmountText(amount == 0 ? "" : std::to_string(amount));
}

void ItemTile::tiltTo(double degrees) {
    // The time follows the angle left to turn, so the speed is constant: 10 degrees take 0.1 s,
    // and going back from 4 takes 0.04 s.
    tween({.rotation = degrees}, platform::fromSeconds(std::abs(degrees - rotation()) * kSecondsPerDegree),
          Ease::kLinear);
}

}  // namespace quorvale
