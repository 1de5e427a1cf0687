/*
 * Draws one player as a coloured strip with a level badge, a name and an ornament at the right
 * end. The skin decides the colours and the ornament: its picture if the catalogue knows it, else
 * a small running figure. A smiley takes the ornament's place for a few seconds and then gives it
 * back, with smiley_showing_ turning away others meanwhile. A tap is passed on through the chosen
 * signal.
 */
#include "lobby/online_player_row.h"

#include "common/catalogue.h"
#include "common/chat_rules.h"
#include "common/widgets/button.h"
#include "common/widgets/item_icon.h"
#include "common/widgets/level_badge.h"
#include "common/widgets/stick_figure.h"

namespace quorvale {
namespace {

constexpr double kHeight = 23;
constexpr double kMiddle = kHeight / 2;
constexpr double kBadgeSize = 20;
constexpr double kBadgeX = 13;
constexpr double kNameX = 26;
// The ornament and the smiley share the row's right end.
constexpr double kEndInset = 14;
constexpr double kEndRoom = 26;
constexpr Rect kEndPicture = Rect::centred({22, 22});
// Centred 19 to the left of the ornament, which leaves it beside the picture there.
constexpr Rect kCrownPicture = Rect::centred({15, 15}, {-19, 0});
constexpr double kRunnerScale = 0.26;
constexpr Point kRunnerFeet{0, 9};

constexpr std::string_view kCrownedSkin = "gojoskin";
constexpr BoxStyle kPlainBox{platform::kWhite, 6};
constexpr TextStyle kName = theme::kOnPaper.bolded();

constexpr double kHiddenSmileyScale = 0.2;
constexpr Duration kSmileyPop = 1s;
constexpr Duration kSmileyStay = 3s;

// The name gives up room for a crown. In a row 130 wide it runs from 26 to 104, or to 89 with a
// crown, whose left edge is at 116 - 19 - 7.5 = 89.5.
Rect nameRect(double width, bool crowned) {
    return {kNameX, 0, width - kNameX - kEndRoom - (crowned ? kCrownPicture.width : 0), kHeight};
}

}  // namespace

OnlinePlayerRow::OnlinePlayerRow(Stage& stage, double width, const OnlinePlayerEntry& entry)
    : Node(stage),
      player_(entry.id),
      background_(add<Box>(Rect{0, 0, width, kHeight}, kPlainBox)),
      ornament_(addAt({width - kEndInset, kMiddle})),
      name_(add<TextField>(nameRect(width, entry.skin == kCrownedSkin), kName)),
      smiley_(addAt<Sprite>(ornament_.position(), kEndPicture, Art{std::string(chat::kSmileys.front().art)})) {
    addAt<LevelBadge>({kBadgeX, kMiddle}, kBadgeSize, entry.level);
    smiley_.setName("smiley");
    smiley_.hide();
    makeTappable(*this, background_, [this] { chosen.emit(); });

    // A skin that isn't in the catalogue leaves the plain white box.
    if (const CatalogueItem* skin = findItem(entry.skin, Slot::kSkin)) {
        background_.setFill(skin->palette.front());
        ornament_.add<Sprite>(kEndPicture, itemArt(entry.skin));
    } else {
        addRunner();
    }
    if (entry.skin == kCrownedSkin) {
        addAt<Sprite>(ornament_.position(), kCrownPicture, Art{"badges/crown", {theme::kSun}}).setName("crown");
    }

    // Waits until the fill is final, since the name's style is derived from it.
    name_.setStyle(kName.on(background_.style().fill));
    name_.setHtml(entry.name);
    if (isIn(ItemList::kWhiteNameSkins, entry.skin)) {
        name_.setStyle(name_.style().colored(platform::kWhite));
        // Setting the plain text again drops the markup that setHtml() brought in, so that white
        // holds for the whole name.
        name_.setText(name_.text());
    }
}

// It runs only under the pointer, so that a still list needs no frames.
void OnlinePlayerRow::addRunner() {
    StickFigure& runner = ornament_.addAt<StickFigure>(kRunnerFeet);
    runner.setScale(kRunnerScale);
    // Tied to the runner and not to the row, as clean() removes the figure that these handlers
    // refer to.
    entered.connect(runner, [&runner] { runner.showPose(AvatarPose::kRunRight); });
    left.connect(runner, [&runner] { runner.showPose(AvatarPose::kStandRight); });
}

void OnlinePlayerRow::clean() {
    background_.setStyle(kPlainBox);
    // Takes out the skin's picture or the earlier runner, so that two never stand on one spot.
    ornament_.removeChildren();
    addRunner();
    name_.setStyle(kName.colored(platform::kBlack));
    name_.setText(name_.text());
}

void OnlinePlayerRow::showSmiley(std::string_view type) {
    if (smiley_showing_) return;
    smiley_showing_ = true;
    // A type that is neither a smiley nor an emoji leaves the art as it was, at first that of the
    // front of kSmileys.
    if (const chat::Smiley* smiley = chat::findSmiley(type)) {
        smiley_.setArt({std::string(smiley->art)});
    } else if (findItem(type, Slot::kEmoji)) {
        smiley_.setArt(itemArt(type));
    }
    smiley_.show();
    smiley_.setAlpha(0);
    smiley_.setScale(kHiddenSmileyScale);
    smiley_.tween({.scale = 1, .alpha = 1}, kSmileyPop);
    ornament_.tween({.alpha = 0}, kSmileyPop);
    // Counted from the start of the pop, so the smiley stands at full size for 3 - 1 = 2 seconds.
    after(kSmileyStay, [this] {
        smiley_showing_ = false;
        // Hidden when the fade has ended, as hiding it at once would cut the fade off.
        smiley_.tween({.scale = kHiddenSmileyScale, .alpha = 0}, kSmileyPop).then([this] { smiley_.hide(); });
        ornament_.tween({.alpha = 1}, kSmileyPop);
    });
}

}  // namespace quorvale
