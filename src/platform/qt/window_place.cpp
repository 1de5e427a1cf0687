#include "platform/qt/window_place.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvale::platform {
namespace {

constexpr double kOpeningScale = 2;
// A window that opens over another leaves that one's title bar and left edge in view.
constexpr Point kOffset{64, 64};
constexpr int kMostOffsets = 4;
constexpr double kGap = 8;

bool within(const Rect& spot, const Rect& room) {
    return spot.x >= room.x && spot.y >= room.y && spot.right() <= room.right() && spot.bottom() <= room.bottom();
}

}  // namespace

Size openingSize(Size room, const FrameMargins& frame) {
    const Size space = frame.within(room);
    const double scale = std::min({kOpeningScale, space.width / kCanvas.width, space.height / kCanvas.height});
    return {std::floor(kCanvas.width * scale), std::floor(kCanvas.height * scale)};
}

Point freeSpot(Size frame, const Rect& room, const std::vector<Rect>& others) {
    const Rect middle{std::floor(room.centre().x - frame.width / 2), std::floor(room.centre().y - frame.height / 2),
                      frame.width, frame.height};
    const auto clear = [&](const Rect& spot) {
        return within(spot, room) &&
               std::ranges::none_of(others, [&](const Rect& other) { return other.overlaps(spot); });
    };
    if (clear(middle)) return middle.topLeft();
    for (const Rect& other : others) {
        const std::array beside{Point{other.right() + kGap, other.y}, Point{other.x - kGap - frame.width, other.y},
                                Point{other.x, other.bottom() + kGap}, Point{other.x, other.y - kGap - frame.height}};
        for (const Point corner : beside) {
            if (clear({corner.x, corner.y, frame.width, frame.height})) return corner;
        }
    }

    const auto apart = [&](const Rect& spot) {
        return within(spot, room) && std::ranges::none_of(others, [&](const Rect& other) {
                   return std::abs(other.x - spot.x) < kOffset.x && std::abs(other.y - spot.y) < kOffset.y;
               });
    };
    constexpr std::array kWays{Point{1, 1}, Point{-1, -1}, Point{1, -1}, Point{-1, 1}};
    for (int steps = 1; steps <= kMostOffsets; ++steps) {
        for (const Rect& other : others) {
            for (const Point way : kWays) {
                const Point corner = other.topLeft() + Point{way.x * kOffset.x, way.y * kOffset.y} * steps;
                if (apart({corner.x, corner.y, frame.width, frame.height})) return corner;
            }
        }
    }
    return middle.topLeft();
}

}  // namespace quorvale::platform
