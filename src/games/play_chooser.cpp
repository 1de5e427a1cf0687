/*
 * Offers a run alone or a duel, and shows the panel for the search that a duel begins with. Both
 * tiles close the chooser first; the duel tile then sends the search request, which the panel's
 * button can call off.
 */
#include "games/play_chooser.h"

#include "common/messages/games.h"
#include "common/widgets/layout.h"
#include "games/arcade.h"
#include "shell/picture_tile.h"

namespace quorvale {
namespace {

constexpr WindowLayout kChooserLayout{.title = "Free fall", .size = {330, 214}};
constexpr Grid kTiles{{12, 44, 306, 124}, 2};
constexpr Grid kNotes{{12, 171, 306, 32}, 2};

// Not closable, because leaving has to go through the Cancel button, which also tells the server.
constexpr WindowLayout kSearchLayout{.title = "Duel", .size = {260, 166}, .closable = false};
constexpr Rect kSearchGround{12, 44, 236, 74};
constexpr Rect kSearchPicture{18, 50, 62, 62};
constexpr Rect kSearchText{86, 50, 122, 62};
constexpr Point kSpinnerCentre{226, 81};
constexpr Rect kCancelRect{80, 126, 100, 28};

}  // namespace

PlayChooser::PlayChooser(AppRoot& hub) : Window(hub.stage, kChooserLayout) {
    addPictureTile(body(), kTiles.cell(0), {"games/solo"}, "Single player", [this, &hub] {
        close();
        hub.feature<Arcade>().openFallingGame();
    });
    addPictureTile(body(), kTiles.cell(1), {"games/duel"}, "Duel", [this, &hub] {
        close();
        // The frame clock goes to the game's rate only if the request was sent. Cancelling the
        // search puts the normal rate back.
        if (hub.net.minigame_connection.send(msg::kSearchDuel)) hub.stage.frames.setRate(falling::kFrameRate);
    });
    const TextStyle note = theme::kNote.centred().block();
    body().add<TextField>(kNotes.cell(0), note, "Jump, dodge and beat your highscore.");
    body().add<TextField>(kNotes.cell(1), note, "Two players, one sky. The last one falling wins.");
}

MatchSearchPanel::MatchSearchPanel(AppRoot& hub) : Window(hub.stage, kSearchLayout) {
    body().add<Box>(kSearchGround, theme::kWellBox);
    body().add<Sprite>(kSearchPicture, Art{"games/duel"});
    body().add<TextField>(kSearchText, theme::kBody.block(), "Looking for an opponent in this lobby…");
    body().addAt<Spinner>(kSpinnerCentre, 24);
    body().add<Button>(kCancelRect, "Cancel", theme::kCoral).onTap([this, &hub] {
        hub.stage.frames.setRate(platform::FrameClock::kNormalRate);
        // If the request to stop goes out, the panel stays open at this point; it closes itself
        // here only when sending failed. The normal frame rate is back in both cases.
        if (!hub.net.minigame_connection.send(msg::kStopSearch)) close();
    });
}

}  // namespace quorvale
