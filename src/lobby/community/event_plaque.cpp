/*
 * Draws one winner's place as two layers that take turns: a faint trophy while it is empty and a
 * card that pops up for a winner. showWinner swaps them at once, but hideWinner shrinks the card
 * first and swaps back when that ends. The delete button is only ever hidden here; showing it is
 * left to the owner.
 */
#include "lobby/community/event_plaque.h"

#include "common/widgets/icons.h"
#include "platform/string_tools.h"
#include "shell/picture_tile.h"

namespace quorvale {
namespace {

constexpr Rect kPictureRect{16, 4, 32, 32};
constexpr Rect kPlaceRect{2, 36, 60, 14};
constexpr Rect kLinkRect{2, 49, 60, 24};
constexpr Rect kDeleteRect{42, 0, 22, 22};
constexpr Rect kTrophyRect{15, 11, 34, 34};
constexpr Rect kVacancyRect{2, 49, 60, 16};
constexpr double kTrophyAlpha = 0.45;
constexpr double kSpinnerSize = 18;
constexpr double kSmallScale = 0.1;
constexpr Duration kPopTime = 1s;

// Says what an empty place is for.
Node& addVacancy(Node& plaque, Point corner, std::string_view place) {
    Node& vacancy = plaque.addAt(corner);
    vacancy.add<Sprite>(kTrophyRect, paintedIn("items/trophy", theme::kMuted, theme::kSun)).setAlpha(kTrophyAlpha);
    vacancy.add<TextField>(kVacancyRect, theme::kNote.sized(9).centred(), platform::concat(place, " winner"));
    vacancy.setPointerEnabled(false);
    return vacancy;
}

}  // namespace

// The card scales about the rect's centre, and the face carries the inverse scale, so at rest the
// two cancel. A card 50 wide with rest scale 0.13 has its face at 50 * (-0.5 / 0.13), about -192,
// which the card's scale turns into -25, half its width.
PoppingCard::PoppingCard(Stage& stage, Rect rect, double rest_scale)
    : Node(stage), rest_scale_(rest_scale), face_(addAt(Point{rect.width, rect.height} * (-0.5 / rest_scale))) {
    face_.setScale(1 / rest_scale);
    face_.setHitArea(Rect{0, 0, rect.width, rect.height});
    setPosition(rect.centre());
    hide();
}

// from_scale is the card's own scale, not a share of its resting size: 0.1 on a card that rests at
// 0.86 is about an eighth of it.
void PoppingCard::pop(double from_scale) {
    show();
    setScale(from_scale);
    setAlpha(0);
    tween({.scale = rest_scale_, .alpha = 1}, kPopTime);
}

// Members are initialised in the order of their declaration, so card_ must stay declared before
// the picture, spinner and link that are built on its face.
EventPlaque::EventPlaque(Stage& stage, Rect rect, std::string_view place, double rest_scale,
                         const std::string& graph_url)
    : Node(stage),
      vacancy_(addVacancy(*this, rect.topLeft(), place)),
      card_(add<PoppingCard>(rect, rest_scale)),
      picture_(card_.face().add<ProfilePicture>(kPictureRect, graph_url, ProfilePicture::Detail::kLarge)),
      loading_(card_.face().addAt<Spinner>(kPictureRect.centre(), kSpinnerSize)),
      link_(card_.face().add<TextField>(kLinkRect, theme::kNote.sized(9).centred().block().on(theme::kWell))),
      delete_button_(add<Button>(kDeleteRect.moved(rect.topLeft()), icon("close"), platform::concat("delete ", place),
                                 theme::kCoral)) {
    card_.face().add<TextField>(kPlaceRect, theme::kHeading.sized(11).centred(), place);
    picture_.picture().loaded.connect(*this, [this] { loading_.hide(); });
    delete_button_.hide();
    // A finger leaves as soon as it is lifted, so after a press the button stays until a press elsewhere.
    left.connect(*this, [this] {
        if (!pressed_last_) delete_button_.hide();
    });
    // Presses are watched on the whole stage, since one outside the plaque must also hide the
    // button.
    stage.root().pressed.connect(*this, [this](Point point) {
        pressed_last_ = sceneBounds().contains(point);
        if (!pressed_last_) delete_button_.hide();
    });
}

void EventPlaque::showWinner(const EventRecord::Winner& winner) {
    vacancy_.hide();
    loading_.show();
    picture_.loadPic(winner.id.value_or(""));
    if (winner.link) link_.setHtml(*winner.link);
    card_.pop(kSmallScale);
}

void EventPlaque::hideWinner() {
    // The card stays visible until the shrinking ends, so showsWinner is still true during that
    // second. An empty place returns here and emits nothing.
    if (!showsWinner()) return;
    card_.setScale(1);
    card_.tween({.scale = kSmallScale, .alpha = 0}, kPopTime).then([this] {
        delete_button_.hide();
        card_.hide();
        vacancy_.show();
        // Comes last, so that listeners find the place already empty.
        winner_hidden.emit();
    });
}

}  // namespace quorvale
