/*
 * Offers two tiles, the lobby and the market city, each with a note below. A tap doesn't go there
 * directly: it hands the destination to the rules panel as a callback and closes this window.
 */
#include "shell/lobby_market_chooser.h"

#include "common/widgets/layout.h"
#include "shell/picture_tile.h"
#include "shell/rules_panel.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Where to?", .size = {330, 214}};
constexpr Grid kTiles{{12, 44, 306, 124}, 2};
// Has the same columns as kTiles, so one index puts a note under its tile. The tiles end at y 168,
// three above the notes.
constexpr Grid kNotes{{12, 171, 306, 32}, 2};

}  // namespace

LobbyMarketChooser::LobbyMarketChooser(AppRoot& hub) : Window(hub.stage, kLayout) {
    const auto offer = [&](std::size_t index, const char* picture, std::string_view caption, std::string_view note,
                           std::function<void()> go) {
        // go is captured by value because the tap comes long after offer has returned.
        addPictureTile(body(), kTiles.cell(index), {picture}, caption, [this, &hub, go] {
            hub.windows.openOnce<RulesPanel>(go);
            close();
        });
        body().add<TextField>(kNotes.cell(index), theme::kNote.centred().block(), note);
    };
    offer(0, "shell/chat", "Lobby", "Chat, see who is here and put items on offer.", [&hub] {
        hub.openers.side_panel();
        hub.settings.updateInterface(Settings::Interface::kJoin);
    });
    offer(1, "shell/market", "Market city", "Walk the streets, trade and phone other players.",
          [&hub] { hub.showScreen(Screen::kMarketRoom); });
}

}  // namespace quorvale
