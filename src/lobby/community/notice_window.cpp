/*
 * Shows the sign-in notice in two steps, a letter and then an inbox with a reward. The title and
 * text_ stay and change their words, while page_ holds what is replaced between the steps. The
 * layout has no close button, so the window is left through answer, which shrinks it and then
 * sends the player's choice to the notice's room.
 */
#include "lobby/community/notice_window.h"

#include "common/messages/events.h"
#include "common/widgets/url_picture.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.size = {320, 216}, .centre = {300, 200}, .scale = 0.7, .closable = false};
constexpr Rect kWellRect{12, 44, 296, 120};
constexpr Rect kPictureRect{22, 54, UrlPicture::kNaturalWidth, UrlPicture::kNaturalWidth};
constexpr Rect kTextRect{134, 52, 164, 104};
constexpr Rect kBackRect{54, 174, 100, 30};
constexpr Rect kInboxRect{166, 174, 100, 30};
constexpr Rect kFreeRect{100, 174, 120, 30};
constexpr double kSmallScale = 0.3;

}  // namespace

NoticeWindow::NoticeWindow(Stage& stage, SignInNotice notice)
    : Window(stage, kLayout),
      notice_(std::move(notice)),
      text_(body().add<TextField>(kTextRect, theme::kBody.sized(12).block().on(theme::kWell))),
      page_(body().add()) {
    // text_ is made in the initializer list, before this well, so the well has to be moved below
    // it or it would cover the text.
    body().add<Box>(kWellRect, theme::kWellBox).placeBelow(text_);
    title().setHtml(notice_.title);
    text_.setHtml(notice_.text);
    page_.add<Sprite>(kPictureRect, Art{"community/letter"});
    page_.add<Button>(kBackRect, "Back").dimOnTap().onTap([this] { answer(msg::kDismissNotice); });
    page_.add<Button>(kInboxRect, "Inbox", theme::kSun).onTap([this] { showInbox(); });
    popOpen(kSmallScale);
}

void NoticeWindow::showInbox() {
    title().setText(notice_.reward_title);
    text_.setText(notice_.reward_text);
    page_.removeChildren();
    auto& picture = page_.addAt<UrlPicture>(kPictureRect.topLeft());
    // Keeps a downloaded picture of another size within the square.
    picture.setMask(Rect{0, 0, kPictureRect.width, kPictureRect.height});
    picture.loadPic(notice_.image_url);
    page_.add<Button>(kFreeRect, "Free!", theme::kMint).dimOnTap().onTap([this] { answer(msg::kTakeNoticeReward); });
}

void NoticeWindow::answer(std::string_view word) {
    // The word goes out when the shrinking ends, a second later. It is held as a view until then,
    // so callers must pass constants.
    shrinkAway([this, word] { notice_.room.send(word); }, kSmallScale, 1s, Ease::kBackInOut);
}

}  // namespace quorvale
