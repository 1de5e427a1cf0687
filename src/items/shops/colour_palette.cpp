/*
 * Fills a rectangle with a grid of tappable swatches, 12 hues wide and 5 rows high, and emits the
 * tapped colour through the picked signal. The upper four rows tint or shade the hues, and the
 * fifth holds the greys.
 */
#include "items/shops/colour_palette.h"

#include <array>
#include <cmath>

#include "common/widgets/button.h"
#include "common/widgets/layout.h"

namespace quorvale {
namespace {

constexpr auto kHues = std::to_array<std::uint32_t>({0xFF0000, 0xFF7A00, 0xFFC400, 0xFFFF00, 0x8CFF00, 0x00FF00,
                                                     0x00FFB2, 0x00D0FF, 0x0066FF, 0x7A3DFF, 0xD400FF, 0xFF2E9A});
// How much white (above 0) or black (below 0) each row adds.
constexpr std::array kRowTones{0.65, 0.35, 0.0, -0.3};
constexpr double kSwatchGap = 2;
constexpr double kSwatchRadius = 4;

// The sign of a row's tone chooses white or black and its size says how much: the first row mixes
// red with 0.65 of white, the fourth with 0.3 of black.
Color swatchColour(std::size_t row, std::size_t column) {
    // Runs from white at column 0 to black at column 11. The 1.0 keeps the division from being a
    // whole-number one, which would give 0 up to the last column.
    if (row == kRowTones.size()) return platform::kWhite.mixed(platform::kBlack, column / (kHues.size() - 1.0));
    const double tone = kRowTones[row];
    return Color::rgb(kHues[column]).mixed(tone > 0 ? platform::kWhite : platform::kBlack, std::abs(tone));
}

}  // namespace

ColourPalette::ColourPalette(Stage& stage, Rect rect) : Node(stage) {
    const Grid grid{rect, kHues.size(), kRowTones.size() + 1, kSwatchGap};
    for (std::size_t index = 0; index < kHues.size() * grid.rows; ++index) {
        const Color colour = swatchColour(index / kHues.size(), index % kHues.size());
        Box& swatch = add<Box>(grid.cell(index), BoxStyle{colour, kSwatchRadius});
        swatch.setName(colour.text());
        makeTappable(swatch, swatch, [this, colour] { picked.emit(colour); });
    }
}

}  // namespace quorvale
