#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/device/device.h"
#include "platform/frame_clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/node.h"
#include "platform/picture_loader.h"
#include "platform/random_source.h"
#include "platform/tweens.h"
#include "platform/workers.h"

namespace quorvale::platform {

// One game's scene, with the time, input and device that its nodes live by. Several stages may share a clock.
class Stage {
public:
    Stage(Clock& clock, const Device& device, std::uint64_t seed);
    ~Stage();

    Node& root() const { return *root_; }

    Quality quality() const { return quality_; }
    void setQuality(Quality quality);

    // The part of the canvas that looks different since the last call; empty for a still scene.
    Rect takeDamage();
    // Draws everything that touches the area.
    void paint(Painter& painter, const Rect& area);

    std::shared_ptr<const Bitmap> snapshot(Size pixels);
    Color colorAt(Point point);

    Clock& clock;
    const Device device;
    RandomSource random;
    FrameClock frames;
    Tweens tweens;
    Input input;
    PictureTurns picture_turns;  // Of the pictures in texts.
    Workers workers;             // For what would hold the stage's thread, such as decoding pictures.

    // The first change since damage was last taken. It comes in the middle of an event: only ask for a repaint.
    Signal<> changed;
    // The window has another size.
    Signal<> resized;

private:
    friend class Node;

    void noteChanged();
    void collectDamage();
    void bury(std::unique_ptr<Node> node, const Rect& painted);

    Quality quality_ = Quality::kLow;
    bool change_reported_ = false;
    Rect damage_;
    Owner burial_;
    std::vector<std::unique_ptr<Node>> removed_;
    std::unique_ptr<Node> root_;
};

}  // namespace quorvale::platform
