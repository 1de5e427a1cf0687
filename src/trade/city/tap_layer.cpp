/*
 * Keeps a pulsing box on the tile under the pointer and emits that tile when a release lands on
 * it. followPointer() runs on each frame, on pointer moves and after fit(); it moves the box and
 * lets the layer take the pointer only over a walkable tile. Until fit() has given a size, it does
 * nothing.
 */
#include "trade/city/tap_layer.h"

#include <algorithm>
#include <cmath>

namespace quorvale {
namespace {

constexpr double kHalfTile = kTileSize / 2.0;
constexpr Rect kHighlight = Rect::centred({kTileSize, kTileSize});
constexpr Color kOverFree = platform::kBlack;
constexpr Color kOverBlocked = Color::rgb(0xFF0000);
constexpr Duration kPulse = 4000ms;
constexpr double kMostOpacity = 0.7;

double layerExtent(int map_extent) {
    return map_extent > kTileSize ? map_extent - kTileSize : CityMapRecord::kDefaultExtent;
}

// Tiles are centred on multiples of kTileSize. If that were 40, 65 would shift to 85, lose its
// remainder of 5 and give 80, the nearest centre.
double snapped(double coordinate, double extent) {
    const double shifted = coordinate + kHalfTile;
    return std::clamp(shifted - std::fmod(shifted, kTileSize), 0.0, extent - 1);
}

Tile tileAt(Point point) {
    const auto along = [](double coordinate) {
        // floor() sends a point left of or above the first tile to -1, where the cast alone would
        // round it to 0.
        return static_cast<int>(std::floor((coordinate + kHalfTile) / kTileSize));
    };
    return {along(point.x), along(point.y)};
}

}  // namespace

TapLayer::TapLayer(Stage& stage, const TileGraph& graph)
    : Node(stage), graph_(graph), highlight_(add<Box>(kHighlight, BoxStyle{kOverFree, 8})) {
    highlight_.setAlpha(0);
    onFrame([this] {
        followPointer();
        pulse();
    });
    released.connect(*this, [this](Point point) { onRelease(point); });
    // A finger presses where it arrives, before any frame.
    stage.input.pointer_moved.connect(*this, [this] { followPointer(); });
    // The secondary button reaches an object wherever it is drawn, also over a free tile.
    stage.input.secondary_button.connect(*this, [this](bool down) {
        if (down) return setPointerEnabled(false);
        // Forgetting the pointer makes the next followPointer() decide afresh, even if the pointer
        // has not moved.
        last_pointer_.reset();
    });
}

void TapLayer::fit(const CityMapRecord& record) {
    size_ = {layerExtent(record.width), layerExtent(record.height)};
    setHitArea(Rect{-kHalfTile, -kHalfTile, size_.width, size_.height});
    // The graph may differ now under a pointer that stands still.
    last_pointer_.reset();
    followPointer();
}

void TapLayer::followPointer() {
    const Point pointer = fromScene(stage().input.pointer());
    if (size_ == Size{} || std::exchange(last_pointer_, pointer) == pointer) return;
    highlight_.setPosition({snapped(pointer.x, size_.width), snapped(pointer.y, size_.height)});
    const bool is_free = graph_.isWalkable(tileAt(highlight_.position()));
    highlight_.setFill(is_free ? kOverFree : kOverBlocked);
    setPointerEnabled(is_free);
    // Enabling or disabling the layer changes what lies under the pointer, so this follows it.
    stage().input.updateHover();
}

void TapLayer::pulse() {
    // One pulse rises and falls in a straight line: 1 s into the 4 s the opacity is 0.35, at 2 s
    // 0.7, at 3 s 0.35 again.
    const double phase = platform::toSeconds(stage().clock.now() % kPulse) / platform::toSeconds(kPulse);
    highlight_.setAlpha(kMostOpacity * 2 * std::min(phase, 1 - phase));
}

void TapLayer::onRelease(Point scene_point) {
    const Point point = fromScene(scene_point);
    if (kHighlight.moved(highlight_.position()).contains(point)) tile_tapped.emit(tileAt(point));
}

}  // namespace quorvale
