/*
 * Lays out three prizes, each as a foil-covered picture with a captioned button below. A tap on
 * either claims the prize: its word goes to the lobby and the card disappears, so one card yields
 * one claim.
 */
#include "items/gifts/scratch_card.h"

#include <array>

#include "common/messages/shops.h"
#include "common/widgets/layout.h"
#include "shell/picture_tile.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Scratch card", .size = {354, 226}, .centre = {280, 250}};
constexpr Rect kCardRect{12, 44, 330, 170};
constexpr BoxStyle kCardBox{theme::kSun, 8, theme::kInk, theme::kOutline, Color::rgb(0xFF9F3D)};
constexpr Rect kNoteRect{12, 50, 330, 22};
constexpr Grid kPatches{{24, 76, 306, 92}, 3, 1, 10};
constexpr Grid kButtons{{24, 175, 306, 29}, 3, 1, 10};
// Taken off each side of a patch, which leaves 92 - 2 * 14 = 64 for the picture's height.
constexpr double kPictureInset = 14;

struct Patch {
    std::string_view word;
    std::string_view caption;
    const char* art;
    Color color;
};

// The words are what the lobby receives, while the captions are only for the player. The table
// outlives every card, which lets the tap handlers keep references into it.
constexpr auto kPrizes = std::to_array<Patch>({
    {"getA", "Coins", "shops/coins", theme::kSun},
    {"getB", "Power-up", "items/energy_can", theme::kSky},
    {"getC", "Surprise", "items/gift", theme::kRare},
});

}  // namespace

ScratchCard::ScratchCard(AppRoot& hub) : Window(hub.stage, kLayout) {
    body().add<Box>(kCardRect, kCardBox);
    body().add<TextField>(kNoteRect, theme::kHeading.colored(theme::kInk).centred(), "Scratch one. Every patch wins!");
    for (std::size_t index = 0; index < kPrizes.size(); ++index) {
        const Patch& prize = kPrizes[index];
        const auto claim = [this, &hub, &prize] {
            hub.net.lobby_connection.send(msg::kClaimScratchPrize, prize.word);
            // Goes at once, without the shrinking that close plays.
            remove();
        };
        const Rect rect = kPatches.cell(index);
        Box& patch = body().add<Box>(rect, theme::kPaperBox);
        patch.add<Sprite>(rect.grown(-kPictureInset), paintedIn(prize.art, prize.color, theme::kSun));
        // Added after the picture and as large as the whole patch, so that the foil lies over it.
        patch.add<Sprite>(rect, Art{"shops/foil"});
        makeTappable(patch, patch, claim);
        body().add<Button>(kButtons.cell(index), prize.caption).onTap(claim);
    }
    popOpen();
}

}  // namespace quorvale
