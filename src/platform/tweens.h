#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/easing.h"
#include "platform/frame_clock.h"

namespace quorvale::platform {

class Node;
class Tweens;

// Where a tween takes a node: node.tween({.scale = 1, .alpha = 0}, 500ms, Ease::kBackOut).then([this] { remove(); });
struct TweenTo {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;  // Both axes.
    std::optional<double> scale_x;
    std::optional<double> scale_y;
    std::optional<double> rotation;
    std::optional<double> alpha;
    // Until it has passed, the tween neither reads nor takes over anything.
    Duration delay{};
};

// A tween that has just been started. Don't keep the reference.
class Tween {
public:
    // Runs when the tween's time is up; not if it was stopped or lost all its properties to later tweens.
    void then(std::function<void()> completion);
    // For a completion that needs something that may go before the node does.
    void then(const Owner& owner, std::function<void()> completion);

private:
    friend class Tweens;

    static constexpr std::size_t kPropertyCount = 6;

    Tweens* tweens_ = nullptr;
    Ref<Node> node_;
    std::array<std::optional<double>, kPropertyCount> to_;
    std::array<double, kPropertyCount> from_{};
    Duration start_{};
    Duration duration_{};
    Ease ease_ = Ease::kLinear;
    bool begun_ = false;
    bool completes_ = false;
    bool ended_ = false;
    Owner pending_;
};

// All running tweens. A tween takes each of its properties over from any tween still running on the same node.
class Tweens {
public:
    Tweens(Clock& clock, FrameClock& frames) : clock_(clock), frames_(frames) {}

    Tween& start(Node& node, const TweenTo& to, Duration duration, Ease ease);
    // Leaves the node where it is; delayed tweens are dropped too.
    void stop(const Node& node);
    bool isMoving(const Node& node) const;
    bool isScaling(const Node& node) const;

private:
    friend class Tween;

    void begin(Tween& tween);
    void apply(Tween& tween);
    void end(Tween& tween);
    void completeOnTime(Tween& tween, Callback<> completion);
    void step();

    Clock& clock_;
    FrameClock& frames_;
    std::vector<std::unique_ptr<Tween>> running_;
    Owner stepping_;
};

}  // namespace quorvale::platform
