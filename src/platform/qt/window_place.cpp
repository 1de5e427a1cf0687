/*
 * Picks the frame rectangle of a window that opens among others, trying the best places first: the
 * middle, then full size beside another window, then steps away from the others' corners at
 * whatever size fits, then steps from the room's corner. If all fail, it takes the middle, covered
 * or not. Margins come off before the canvas is scaled and are added back afterwards.
 */
#include "platform/qt/window_place.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace quorvale::platform {
namespace {

constexpr double kOpeningScale = 2;
// The smallest that the window may be made.
constexpr double kSmallestScale = 0.5;
// A window that opens over another is stepped this far down and across, so that the title bars of both show.
constexpr Point kOffset{64, 64};
constexpr int kMostOffsets = 8;
constexpr double kGap = 8;

bool within(const Rect& spot, const Rect& room) {
    return spot.x >= room.x && spot.y >= room.y && spot.right() <= room.right() && spot.bottom() <= room.bottom();
}

}  // namespace

Size openingSize(Size room, const FrameMargins& frame) {
    const Size space = frame.within(room);
    // The tightest limit scales both sides, which keeps the canvas's shape. A space 1.5 canvases
    // wide and 1.2 high gives 1.2. There is no lower limit here: `freeSpot` applies
    // `kSmallestScale` itself.
    const double scale = std::min({kOpeningScale, space.width / kCanvas.width, space.height / kCanvas.height});
    return {std::floor(kCanvas.width * scale), std::floor(kCanvas.height * scale)};
}

bool leavesTitlesInView(const Rect& spot, const FrameMargins& frame, const std::vector<Rect>& others) {
    return std::ranges::none_of(others, [&](const Rect& other) {
        // The strip is the other window's title bar, as tall as the given frame's top. The second
        // test fails a spot only if it is near both across and down: with a top of 40 and another
        // window at 100, 100, a spot at 164, 164 passes both.
        return Rect{other.x, other.y, other.width, frame.top}.overlaps(spot) ||
               (std::abs(other.x - spot.x) < kOffset.x && std::abs(other.y - spot.y) < kOffset.y);
    });
}

Rect freeSpot(const Rect& room, const FrameMargins& frame, const std::vector<Rect>& others) {
    const Size full = frame.around(openingSize(room.size(), frame));
    const Rect middle{std::floor(room.centre().x - full.width / 2), std::floor(room.centre().y - full.height / 2),
                      full.width, full.height};
    const auto clear = [&](const Rect& spot) {
        return within(spot, room) &&
               std::ranges::none_of(others, [&](const Rect& other) { return other.overlaps(spot); });
    };
    if (clear(middle)) return middle;
    for (const Rect& other : others) {
        // Right, left, below, above, lined up with the other's top or left edge. The first clear
        // one wins, so the order of `others` matters.
        const std::array beside{Point{other.right() + kGap, other.y}, Point{other.x - kGap - full.width, other.y},
                                Point{other.x, other.bottom() + kGap}, Point{other.x, other.y - kGap - full.height}};
        for (const Point corner : beside) {
            if (const Rect spot{corner.x, corner.y, full.width, full.height}; clear(spot)) return spot;
        }
    }

    const auto titles_show = [&](const Rect& spot) { return leavesTitlesInView(spot, frame, others); };
    // As large as fits between the corner and the room's far edges.
    std::optional<Rect> largest;
    const auto consider = [&](Point corner) {
        // The size is cut to the room beyond the corner, so the right and bottom edges need no
        // check below. A corner past them gives a size too small to pass.
        const Size inside = openingSize({room.right() - corner.x, room.bottom() - corner.y}, frame);
        const Size outside = frame.around(inside);
        const Rect spot{corner.x, corner.y, outside.width, outside.height};
        if (corner.x < room.x || corner.y < room.y || inside.width < kCanvas.width * kSmallestScale ||
            !titles_show(spot)) {
            return;
        }
        // On a tie the earlier spot stays, which is the one fewer steps away.
        if (!largest || spot.width > largest->width) largest = spot;
    };
    for (int steps = 1; steps <= kMostOffsets; ++steps) {
        for (const Rect& other : others) {
            consider(other.topLeft() + Point{kOffset.x * steps, kOffset.y * steps});
            consider(other.topLeft() + Point{-kOffset.x * steps, kOffset.y * steps});
        }
    }
    if (largest) return *largest;
    // Starts at 0, so that the room's own corner is tried too.
    for (int steps = 0; steps <= kMostOffsets; ++steps) consider(room.topLeft() + kOffset * steps);
    return largest.value_or(middle);
}

}  // namespace quorvale::platform
