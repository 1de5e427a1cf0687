/*
 * Builds the two windows that can follow a run: the result with its buttons, and the announcement
 * of a record. DeathScreen is filled at once from the run but stays hidden; of two frame timers
 * started together, the first shows it and sends the total, the second enables its buttons. What a
 * tap leads to is left to the listeners of its signals. HighscorePopup needs only a score and
 * opens straight away.
 */
#include "games/death_screen.h"

#include "common/messages/games.h"
#include "common/widgets/layout.h"

namespace quorvale::falling {
namespace {

constexpr WindowLayout kLayout{.title = "Ouch!", .size = {280, 220}, .closable = false};
constexpr Rect kTotalRect{12, 44, 256, 72};
constexpr Rect kHeadRect{26, 52, 56, 56};
constexpr Rect kTotalCaptionRect{92, 50, 166, 16};
constexpr Rect kTotalNumberRect{92, 64, 166, 46};
constexpr Grid kDetails{{12, 122, 256, 44}, 3};
constexpr double kDetailCaptionHeight = 18;
constexpr Grid kButtons{{12, 176, 256, 32}, 2};
// Counted from the death.
constexpr int kFramesToScore = 16;
// Runs from the same start as kFramesToScore, so the buttons stay dead for 32 - 16 = 16 frames
// after the screen shows.
constexpr int kFramesToButtons = 32;

// Large enough to cover the death screen.
constexpr WindowLayout kHighscoreLayout{
    .title = "New highscore!", .size = {280, 270}, .centre = {300, 200}, .closable = false};
constexpr Rect kTrophyGround{12, 44, 256, 172};
constexpr Rect kTrophyRect{35, 56, 210, 105};
constexpr Rect kHighscoreRect{20, 168, 240, 38};
constexpr Rect kOkRect{80, 226, 120, 32};

constexpr TextStyle kBigNumber = theme::kTitle.sized(32).centred();

// Splits the cell at divide: with its top at 122, the caption starts at 125 and the number fills
// 140 to 164.
void addDetail(Node& body, std::size_t place, std::string_view caption, int value) {
    const Rect cell = kDetails.cell(place);
    const double divide = cell.y + kDetailCaptionHeight;
    body.add<Box>(cell, theme::kRowBox);
    body.add<TextField>(Rect{cell.x, cell.y + 3, cell.width, kDetailCaptionHeight}, theme::kNote.centred(), caption);
    body.add<TextField>(Rect::between({cell.x, divide}, {cell.right(), cell.bottom() - 2}),
                        theme::kStrong.sized(14).centred(), std::to_string(value));
}

}  // namespace

DeathScreen::DeathScreen(AppRoot& hub, const CourseState& run) : Window(hub.stage, kLayout) {
    // Copied into the timer below, which then needs nothing from run, whose figures may have
    // changed by that time.
    const std::string total = std::to_string(run.score);
    body().add<Box>(kTotalRect, theme::kWellBox);
    body().add<Sprite>(kHeadRect, Art{"games/piece_head", {theme::kCoral}});
    body().add<TextField>(kTotalCaptionRect, theme::kNote.centred(), "Your score");
    body().add<TextField>(kTotalNumberRect, kBigNumber, total).setName("total");
    // Fall is what the near-miss bonus does not explain, so Fall and Bonus add up to the total:
    // 340 with a bonus of 40 gives 300 and 40.
    addDetail(body(), 0, "Fall", run.score - run.near_miss_bonus);
    addDetail(body(), 1, "Bonus", run.near_miss_bonus);
    addDetail(body(), 2, "Coins", run.coins_collected);

    auto& back = body().add<Button>(kButtons.cell(0), "Back").onTap([this] { back_tapped.emit(); });
    auto& again = body().add<Button>(kButtons.cell(1), "Play again", theme::kMint).onTap([this] {
        // Listeners run before remove(), while the window that owns the signal is still in place.
        again_tapped.emit();
        remove();
    });
    back.setEnabled(false);
    again.setEnabled(false);
    hide();

    stage().frames.afterFrames(*this, kFramesToScore, [this, &hub, total] {
        show();
        popOpen();
        hub.net.minigame_connection.send(msg::kRunTotal, total);
    });
    // The captured references name the buttons in the body, not locals, so they hold after the
    // constructor returns.
    stage().frames.afterFrames(*this, kFramesToButtons, [&back, &again] {
        back.setEnabled(true);
        again.setEnabled(true);
    });
}

HighscorePopup::HighscorePopup(Stage& stage, std::int32_t score) : Window(stage, kHighscoreLayout) {
    body().add<Box>(kTrophyGround, theme::kWellBox);
    body().add<Sprite>(kTrophyRect, Art{"games/trophy"});
    body().add<TextField>(kHighscoreRect, kBigNumber, std::to_string(score));
    body().add<Button>(kOkRect, "OK", theme::kMint).onTap([this] { close(); });
    stage.device.audio.play("fanfare");
    popOpen();
}

}  // namespace quorvale::falling
