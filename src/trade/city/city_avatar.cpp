/*
 * Draws a player and walks the figure along a queue of tiles. Each step takes one tile, tweens to
 * it and calls step again at the end, so tiles added by walk in the meantime are followed without
 * a break. The pose is drawn from the action, the facing and whether a walk is under way, and
 * standOn drops the whole walk at once.
 */
#include "trade/city/city_avatar.h"

#include <numbers>

#include "common/widgets/item_icon.h"
#include "common/widgets/level_badge.h"
#include "trade/city/chat_bubble.h"

namespace quorvale {
namespace {

constexpr double kFigureScale = 0.75;
constexpr Point kFeet{0, 6};
constexpr Rect kShadow = Rect::centred({30, 10}, kFeet);
constexpr double kOfferedItemSize = 28;
constexpr Rect kNameRect = Rect::centred({110, 14}, {0, -69});
constexpr double kNamePadding = 12;
constexpr Point kBadgePosition{0, -87};
constexpr double kBadgeSize = 20;
constexpr Point kBubblePosition{0, -84};

constexpr Duration kStraightStep = platform::fromSeconds(0.25 * 0.9);
// About 283 ms against 225 ms for a straight step.
constexpr Duration kDiagonalStep = platform::fromSeconds(std::numbers::sqrt2 * 0.25 * 0.8);

StickFigure& addFigure(Node& avatar) {
    // The shadow belongs to the avatar, not the figure, so the figure's scale leaves it alone.
    avatar.add<Sprite>(kShadow, Art{"city/shadow"});
    StickFigure& figure = avatar.addAt<StickFigure>(kFeet);
    figure.setScale(kFigureScale);
    return figure;
}

void addNameTag(Node& avatar, std::string_view name) {
    Node& tag = avatar.add();
    Box& pill = tag.add<Box>(kNameRect, BoxStyle{theme::kInk.faded(0.75), kNameRect.height / 2});
    const TextField& text = tag.add<TextField>(kNameRect, theme::kBody.sized(9.5).bolded().centred(), name);
    // Text 60 wide gets a pill of 72; longer names stop at 110 + 12 = 122.
    const double width = std::min(text.textSize().width, kNameRect.width) + kNamePadding;
    pill.setRect(Rect::centred({width, kNameRect.height}, kNameRect.centre()));
    tag.setCached(true);
}

}  // namespace

CityAvatar::CityAvatar(Stage& stage, std::string_view name)
    : MapItem(stage),
      figure_(addFigure(*this)),
      offered_item_(figure_.add<ItemIcon>(kOfferedItemSize)),
      badge_(addAt<LevelBadge>(kBadgePosition, kBadgeSize)),
      bubble_(addAt<ChatBubble>(kBubblePosition)) {
    addNameTag(*this, name);
    setPointerEnabled(false);
    badge_.setCached(true);
    // The badge and the bubble share the space above the head: say hides the badge, and the end of
    // the fade brings it back.
    bubble_.faded.connect(*this, [this] { badge_.show(); });
    showPose();
}

void CityAvatar::setLook(const CityLook& look) {
    figure_.setOutfit(look.outfit);
    badge_.setLevel(look.level);
}

void CityAvatar::setAction(const CityAction& action) {
    action_ = action;
    if (action.kind != CityAction::kNone && !action.isOffering()) return;
    offered_item_.show(action.argument);
    showPose();
}

void CityAvatar::say(std::string_view html_line) {
    bubble_.setLine(html_line);
    badge_.hide();
}

void CityAvatar::standOn(Tile tile) {
    // The pending step goes along with the tween and the path, or the old walk could carry on from
    // the new tile.
    next_step_.cancelAll();
    stopTweens();
    path_.clear();
    walking_ = false;
    tile_ = tile;
    setPosition(mapPointOf(tile));
    showPose();
}

void CityAvatar::walk(const std::vector<Tile>& path) {
    path_.insert(path_.end(), path.begin(), path.end());
    // During a walk the step under way finds the added tiles by itself; starting another here
    // would run two at once.
    if (!walking_ && !path_.empty()) step();
}

void CityAvatar::step() {
    walking_ = !path_.empty();
    if (!walking_) {
        // walking_ is already false here, so listeners see the walk as ended.
        stepping.emit(std::nullopt);
        return showPose();
    }
    const Tile next = path_.front();
    const Duration time = next.x != tile_.x && next.y != tile_.y ? kDiagonalStep : kStraightStep;
    stepping.emit(Step{next, time});

    // A step straight up, from (4, 4) to (4, 3), faces left; if x changes, x alone decides, so (5,
    // 3) faces right.
    facing_ = next.x < tile_.x || (next.x == tile_.x && next.y < tile_.y) ? Facing::kLeft : Facing::kRight;
    // Changes as the step begins, so that pathEnd is right while the figure is still on its way.
    tile_ = next;
    path_.pop_front();
    showPose();
    const Point target = mapPointOf(next);
    tween({.x = target.x, .y = target.y}, time, Ease::kLinear).then(next_step_, [this] { step(); });
}

void CityAvatar::showPose() {
    const Stance at_rest = action_.isOffering() ? Stance::kOffer : Stance::kStand;
    const Stance stance = walking_ ? Stance::kRun : at_rest;
    figure_.showPose(poseOf(stance, facing_));

    constexpr Point kHand = StickFigure::kOfferedItemPosition;
    offered_item_.setPosition({facing_ == Facing::kRight ? kHand.x : -kHand.x, kHand.y});
    // The item is hidden during a run even if the action is an offer, and returns with the resting
    // pose.
    offered_item_.setVisible(stance == Stance::kOffer && !offered_item_.code().empty());
}

}  // namespace quorvale
