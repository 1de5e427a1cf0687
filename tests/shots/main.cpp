/*
 * Runs the picture tests as a command-line program. main reads the target folder from the
 * arguments, keeps it in a variable shared with shoot, and starts the tests. The folder has to be
 * set before they run, since shoot builds its paths from it.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "lobby/community/achievement_popup.h"
#include "lobby/community/event_plaque.h"
#include "platform/log.h"
#include "program/command_line.h"
#include "shell/click_effect.h"
#include "shots/shots.h"

namespace quorvale::test {
namespace {

std::filesystem::path folder;

// Waits in steps of 50 ms until no card is scaling, and clears up after that, so ripples and
// achievements that appear during the wait go too.
void quieten(const Driver& player, Popups popups) {
    const auto growing = [&](const Node* card) { return player.stage().tweens.isScaling(*card); };
    while (std::ranges::any_of(player.all<PoppingCard>(), growing)) player.advance(50ms);
    for (ClickEffect* ripple : player.all<ClickEffect>()) ripple->remove();
    if (popups == Popups::kKept) return;
    for (AchievementPopup* popup : player.all<AchievementPopup>()) popup->removeChildren();
}

}  // namespace

void shoot(const Driver& player, std::string_view name, Popups popups) {
    quieten(player, popups);
    player.savePicture(folder / platform::concat(name, ".png"));
    for (const TextField* field : player.all<TextField>()) {
        if (field->style().flow == platform::TextFlow::kParagraphs || !field->overflows()) continue;
        // A text that overflows is reported on the console and fails no test.
        std::cout << name << ": \"" << field->text() << "\" doesn't fit\n";
    }
}

}  // namespace quorvale::test

int main(int argc, char** argv) {
    const quorvale::Program program{.name = "quorvale-shots",
                                    .forms = {"DIR [--gtest_filter=PATTERN]"},
                                    .about = "Saves a picture of each screen and window of the game in DIR."};
    const bool wants_help = argc > 1 && std::string_view(argv[1]) == "--help";
    // Set before InitGoogleMock, so that a flag on the command line can still override it.
    GTEST_FLAG_SET(brief, true);
    // Takes GoogleTest's flags out of argv, which leaves the folder for parseOrExit. Skipped for
    // --help, which GoogleTest would answer with its own text.
    if (!wants_help) testing::InitGoogleMock(&argc, argv);
    const quorvale::CommandLine line = program.parseOrExit(argc, argv);
    if (line.operands.size() != 1) return program.refuse("name one folder");

    std::error_code error;
    std::filesystem::create_directories(quorvale::test::folder = line.operands.front(), error);
    if (error) return program.fail("can't make the folder: " + error.message());
    return RUN_ALL_TESTS();
}
