/*
 * Gathers the scene's changes into one rectangle to repaint, and draws the tree for the screen, a
 * snapshot or a single colour. The first change emits `changed`, and further ones stay silent
 * until `takeDamage` has been called. Removed nodes are kept until a callback posted to the clock
 * lets them go.
 */
#include "platform/stage.h"

#include <utility>

namespace quorvale::platform {
namespace {

// Smoothed edges, and pictures set on whole pixels, reach a little beyond their bounds.
constexpr double kFringe = 1.5;
constexpr double kProbeSide = 0.5;

}  // namespace

Stage::Stage(Clock& clock, const Device& device, std::uint64_t seed)
    : clock(clock),
      device(device),
      random(seed),
      frames(clock),
      tweens(clock, frames),
      input(*this),
      workers(clock),
      root_(std::make_unique<Node>(*this)) {}

Stage::~Stage() {
    // Runs before any member is destroyed, so the tree retires while the stage is still whole.
    root_->retireTree();
}

void Stage::setQuality(Quality quality) {
    if (std::exchange(quality_, quality) == quality) return;
    damage_ = kCanvas;
    noteChanged();
}

Rect Stage::takeDamage() {
    collectDamage();
    change_reported_ = false;
    const Rect damage = std::exchange(damage_, {});
    return damage.empty() ? damage : damage.grown(kFringe).intersected(kCanvas);
}

void Stage::paint(Painter& painter, const Rect& area) {
    // What this finds stays in `damage_` for the next `takeDamage`.
    collectDamage();
    const Rect reach = area.grown(kFringe);
    root_->render(painter, &reach);
}

std::shared_ptr<const Bitmap> Stage::snapshot(Size pixels) {
    return device.graphics.render(kCanvas, pixels, quality_, [this](Painter& painter) { paint(painter, kCanvas); });
}

Color Stage::colorAt(Point point) {
    // A square half a unit wide around the point, drawn into a single pixel.
    const Rect probe = Rect::centred({kProbeSide, kProbeSide}, point);
    return device.graphics.render(probe, {1, 1}, quality_, [&](Painter& painter) { paint(painter, probe); })
        ->colorAt(0, 0);
}

void Stage::noteChanged() {
    if (!std::exchange(change_reported_, true)) changed.emit();
}

void Stage::collectDamage() {
    root_->collectDamage({}, kCanvas, false, damage_);
}

void Stage::bury(std::unique_ptr<Node> node, const Rect& painted) {
    // The node has left the tree, which can no longer report the area that it covered.
    damage_ = damage_.united(painted.intersected(kCanvas));
    // Only the first node of a batch posts the callback. The list is emptied before its nodes are
    // destroyed, so one buried meanwhile starts a new batch.
    if (removed_.empty()) clock.post(burial_, [this] { std::exchange(removed_, {}); });
    removed_.push_back(std::move(node));
}

}  // namespace quorvale::platform
