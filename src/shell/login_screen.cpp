/*
 * Draws the opening picture with its logo and a cast of dressed figures, and shows either a
 * loading text or the buttons that the player may use. The constructor creates all the controls
 * once, and offer then switches between them by visibility, place, caption and colour. Taps only
 * emit login_tapped or retry_tapped; what follows is up to the listeners.
 */
#include "shell/login_screen.h"

#include "common/widgets/stick_figure.h"
#include "shell/scenery.h"

namespace quorvale {
namespace {

constexpr Rect kLogoRect{100, 38, 400, 110};
constexpr Rect kTaglinePill{172, 146, 256, 26};
constexpr Rect kButtonRect{215, 376, 170, 44};
constexpr double kPairShift = 91;  // Of each button from the middle, when both are shown.
constexpr Rect kNoticeRect{100, 425, 400, 18};

// The line on which all the figures stand, 24 above the top of the buttons.
constexpr double kGround = 352;

struct Extra {
    double x;
    double scale;
    AvatarPose pose;
    Outfit outfit;
    std::string_view pet;
};

}  // namespace

LoginScreen::LoginScreen(Stage& stage) : Node(stage) {
    add<Sprite>(kCanvas, townArt());
    add<Sprite>(kLogoRect, Art{"shell/logo"});
    add<Box>(kTaglinePill, BoxStyle{theme::kPanel, kTaglinePill.height / 2, theme::kInk, theme::kOutline});
    add<TextField>(kTaglinePill, theme::kStrong.centred(), "Dress up, meet friends, trade and play");
    addCast();

    loading_text_ = &add<TextField>(kButtonRect, theme::kTitle.colored(theme::kInk).centred(), "Loading…");
    login_button_ = &add<Button>(kButtonRect, "Log in", theme::kSun).onTap([this] { login_tapped.emit(); });
    retry_button_ = &add<Button>(kButtonRect, "Try again", theme::kSun).onTap([this] { retry_tapped.emit(); });
    invalid_id_notice_ = &add<TextField>(kNoticeRect, theme::kStrong.colored(theme::kInk).centred(),
                                         "The server could not confirm your ID.");
    // Has to come last, since offer uses the four pointers set above. With no choice given, it
    // leaves the loading text showing.
    offer({});
}

void LoginScreen::addCast() {
    // The figures are largest in the middle, 1.6 against 1.25 at the ends. The two on the right
    // use kStandLeft and the others kStandRight.
    const Extra cast[] = {
        {78,
         1.25,
         AvatarPose::kStandRight,
         {.hat = "vikings", .mouth = "sunbeard", .hand1 = "sword", .shoes = "skyboots"}},
        {186, 1.35, AvatarPose::kStandRight, {.hat = "violetgarland", .hand2 = "limeballoon", .wing = "skybutterfly"}},
        {310,
         1.6,
         AvatarPose::kStandRight,
         {.hat = "cap", .eyes = "cool", .shoes = "snowsneakers", .wing = "angelwings"},
         "bird"},
        {420, 1.35, AvatarPose::kStandLeft, {.hat = "wizard", .hand1 = "limestaff", .wing = "shadowcape"}},
        {512,
         1.25,
         AvatarPose::kStandLeft,
         {.hat = "cocoaheadset", .hand1 = "mintguitar", .shoes = "limeskates"},
         "kitten"},
    };
    for (const Extra& extra : cast) {
        StickFigure& figure = addAt<StickFigure>({extra.x, kGround}, extra.outfit);
        figure.setScale(extra.scale);
        figure.showPose(extra.pose);
        figure.setPet(extra.pet);
    }
}

// Sets every control anew, so the result doesn't depend on what was offered before. The notice is
// hidden each time, so it must be shown after this call to be seen.
void LoginScreen::offer(Choices choices) {
    const bool both = choices.login && choices.retry;
    // The buttons share one rect centred on x 300. With both shown they move to 209 and 391, which
    // leaves 12 between two buttons 170 wide; a single one stays in the middle.
    const double shift = both ? kPairShift : 0;
    loading_text_->setVisible(!choices.login && !choices.retry);
    invalid_id_notice_->hide();
    retry_button_->setVisible(choices.retry);
    retry_button_->setX(kButtonRect.centre().x - shift);
    login_button_->setVisible(choices.login);
    login_button_->setX(kButtonRect.centre().x + shift);
    // Next to a retry, logging in becomes the second choice, so it gets another caption and the
    // plainer colour.
    login_button_->setCaption(both ? "New login" : "Log in");
    login_button_->setColor(both ? theme::kPaper : theme::kSun);
}

}  // namespace quorvale
