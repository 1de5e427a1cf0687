/*
 * Works the main screen's buttons and settings through a scripted game and checks the results on
 * the stage, the fake device, the stored record or the backend. Buttons are found by the text they
 * show, so a tap on "Low" also proves that this was the current value. Openers and hooks on the
 * hub stand in for features that live elsewhere and merely count that they were called.
 */
#include <gmock/gmock.h>

#include "platform/json.h"
#include "shell/click_effect.h"
#include "shell/features_menu.h"
#include "support/scripted_game.h"

namespace quorvale::test {
namespace {

using platform::Json;
using platform::Quality;
using testing::IsEmpty;
using testing::SizeIs;
using Start = ScriptedGame::Start;

constexpr const char* kStore = "sharedObject/quorvalev5.3";

// Reads the record back from the device's store, so a change that reached just the running game
// would be noticed.
Json storedSettings(const ScriptedGame& game) {
    return game.device.store.read(kStore)["setting"];
}

// Quality steps from low to high and then to medium. Full screen and box opening take effect as
// well, but the stored record has no entry for either.
TEST(Settings, StartFromTheDefaultsAndAreSavedAtEveryChange) {
    ScriptedGame game;
    EXPECT_EQ(storedSettings(game), (Json{{"quality", "low"}, {"sound", true}, {"hide", true}, {"items", ""}}));
    game.tap("Show avatars");
    game.tap("Settings");
    game.tap("Low");
    EXPECT_EQ(game.stage().quality(), Quality::kHigh);
    game.tap("High");
    game.tapBeside("Sound and music", "On");
    game.tapBeside("Open my boxes", "Off");
    game.tapBeside("Full screen", "Off");

    EXPECT_EQ(storedSettings(game), (Json{{"quality", "medium"}, {"sound", false}, {"hide", false}, {"items", ""}}));
    EXPECT_EQ(game.device.audio.volume, 0);
    EXPECT_TRUE(game.device.desktop.full_screen);
    EXPECT_TRUE(game.hub.settings.autoUnpack());
    game.tapBeside("Quality", "?");
    EXPECT_EQ(game.dismissAlert(), "Action: Click this to change quality [Default low]");
}

// Each value is of the wrong kind: an unknown quality falls back to low, "yes" leaves the sound
// off, and the number 1 doesn't hide the avatars.
TEST(Settings, AStoredRecordIsAppliedWhateverItHolds) {
    ScriptedGame game(Start::kLoggedIn);
    game.device.store.write(kStore, {{"setting", {{"quality", "best"}, {"sound", "yes"}, {"hide", 1}}}});
    game.launch();
    EXPECT_EQ(game.stage().quality(), Quality::kLow);
    EXPECT_EQ(game.device.audio.volume, 0);

    game.tap("Settings");
    game.tap("Shown");
    EXPECT_EQ(game.dismissAlert(), "You need to join room before hiding stick-man!");
    EXPECT_FALSE(game.hub.settings.avatarsHidden());
}

// The switch starts off, so the first join offers nothing. It is turned on at the end of that
// round, and the second join brings the count to 1.
TEST(Settings, HeldBoxesAreOfferedAfterAJoinOnlyWhileTheSwitchIsOn) {
    ScriptedGame game;
    int offers = 0;
    game.hub.events.unpack_held_boxes.connect(game.hub, [&] { ++offers; });
    for (const int expected : {0, 1}) {
        game.tap("Leave");
        game.enterLobby();
        EXPECT_EQ(offers, expected);
        game.hub.settings.toggleAutoUnpack();
    }
}

TEST(MainScreen, TheSidePanelOpensOnlyPastTheRulesAndHidesTheAvatarsMeanwhile) {
    ScriptedGame game({}, {.avatars_shown = true});
    int opened = 0;
    game.hub.openers.side_panel = [&] { ++opened; };
    for (const char* button : {"Meet", "Lobby", "Decline"}) game.tap(button);
    EXPECT_EQ(opened, 0);

    game.openSidePanel();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(game.hub.settings.avatarsHidden());
    // The side panel hid the avatars for its own time; leaving it shows them again, which the
    // button's "Hide avatars" tells.
    game.hub.settings.updateInterface(Settings::Interface::kLeave);
    EXPECT_TRUE(game.has("Hide avatars"));
}

TEST(MainScreen, RenamingNeedsItsItemAndAChosenFeatureClosesTheMenu) {
    ScriptedGame game;
    int opened = 0;
    game.hub.openers.rename = [&] { ++opened; };
    game.openFeature("Rename");
    EXPECT_EQ(game.dismissAlert(), "Sorry, you don't own rename item!");

    game.backend.vault.items = {{"rename", 1}};
    game.refresh();
    // The menu is still open after the refusal, so the button can be tapped directly. It closes
    // once the feature is really opened.
    game.tap("Rename");
    EXPECT_EQ(opened, 1);
    EXPECT_THAT(game.all<FeaturesMenu>(), IsEmpty());
}

// The second round finds the same line on the clipboard and stays silent.
TEST(MainScreen, TheIdLineIsCopiedUnlessTheClipboardHoldsIt) {
    ScriptedGame game;
    for (const char* alert : {"Copied!", ""}) {
        game.tapIn(game.hub.layers.controls, "Copy");
        EXPECT_EQ(game.dismissAlert(), alert);
        EXPECT_EQ(game.device.desktop.clipboard, "Your ID: 100001");
    }
}

// The tutorial starts in one lobby and is finished in another. The last tap needs the avatars to
// be still shown after that change.
TEST(MainScreen, TheTutorialGoesOnWhereItWasLeft) {
    ScriptedGame game({.tutorial_done = false});
    game.tap("Get started");
    game.tap("Show avatars");
    game.enterLobby({.lobby = "dealer"});
    game.takeSent(RoomType::kLobby);
    for (const char* button : {"Next", "Next", "Next", "Finish"}) game.tap(button);
    EXPECT_THAT(game.backend.sent.ofType(msg::kTutorialFinished), SizeIs(1));
    game.tap("Hide avatars");
}

TEST(MainScreen, ATouchLeavesARippleForTenFramesUnlessAWindowBlocksIt) {
    ScriptedGame game;
    game.tapAt({300, 250});
    game.advance(300ms);
    EXPECT_THAT(game.all<ClickEffect>(), SizeIs(1));
    game.advance(100ms);
    EXPECT_THAT(game.all<ClickEffect>(), IsEmpty());

    // The hook isn't cleared afterwards: closing the window has to be enough to let ripples appear
    // again.
    game.hub.hooks.ripple_blocker = game.hub.windows.open<Window>(WindowLayout{"Inventory", {200, 200}});
    game.tapAt({300, 250});
    EXPECT_THAT(game.all<ClickEffect>(), IsEmpty());
    game.tap("close");
    game.tapAt({300, 250});
    EXPECT_THAT(game.all<ClickEffect>(), testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace quorvale::test
