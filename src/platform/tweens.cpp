/*
 * Moves a node's position, scale, rotation and alpha towards target values over time. start queues
 * a tween, begin reads the values it sets out from and takes properties over from older tweens of
 * the node, and step sets the values in between. An ended tween is just marked and stays in
 * running_ until step removes it, so that loops over the list are not disturbed. step is connected
 * while running_ has entries.
 */
#include "platform/tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/node.h"

namespace quorvale::platform {
namespace {

struct Property {
    double (Node::*get)() const;
    void (Node::*set)(double);
};

// The order must match the list that start puts into to_, as well as kScaleX and kScaleY.
constexpr auto kProperties = std::to_array<Property>({
    {&Node::x, &Node::setX},
    {&Node::y, &Node::setY},
    {&Node::scaleX, &Node::setScaleX},
    {&Node::scaleY, &Node::setScaleY},
    {&Node::rotation, &Node::setRotation},
    {&Node::alpha, &Node::setAlpha},
});
constexpr std::size_t kScaleX = 2;
constexpr std::size_t kScaleY = 3;

}  // namespace

void Tween::then(std::function<void()> completion) {
    if (node_) then(*node_, std::move(completion));
}

void Tween::then(const Owner& owner, std::function<void()> completion) {
    tweens_->completeOnTime(*this, {owner, std::move(completion)});
}

Tween& Tweens::start(Node& node, const TweenTo& to, Duration duration, Ease ease) {
    if (running_.empty()) frames_.beforeSteps(stepping_, [this] { step(); });
    Tween& tween = *running_.emplace_back(std::make_unique<Tween>());
    tween.tweens_ = this;
    tween.node_ = node;
    tween.to_ = {to.x,        to.y,    to.scale_x ? to.scale_x : to.scale, to.scale_y ? to.scale_y : to.scale,
                 to.rotation, to.alpha};
    tween.start_ = clock_.now() + to.delay;
    tween.duration_ = std::max(duration, Duration::zero());
    tween.ease_ = ease;
    if (to.delay > Duration::zero()) {
        clock_.after(tween.pending_, to.delay, [this, &tween] { begin(tween); });
    } else {
        begin(tween);
    }
    return tween;
}

void Tweens::stop(const Node& node) {
    for (const auto& tween : running_) {
        // The node stays where it is, short of the target, and a completion still pending doesn't
        // run.
        if (tween->node_.get() == &node) end(*tween);
    }
}

bool Tweens::isMoving(const Node& node) const {
    return std::ranges::any_of(running_,
                               [&](const auto& tween) { return !tween->ended_ && tween->node_.get() == &node; });
}

bool Tweens::isScaling(const Node& node) const {
    return std::ranges::any_of(running_, [&](const auto& tween) {
        return (tween->to_[kScaleX] || tween->to_[kScaleY]) && tween->begun_ && !tween->ended_ &&
               tween->node_.get() == &node;
    });
}

void Tweens::begin(Tween& tween) {
    const Node* node = tween.node_.get();
    if (!node) return;
    for (const auto& other : running_) {
        if (!other->begun_ || other->ended_ || other->node_.get() != node) continue;
        // A tween whose time is up has arrived, even if no frame has shown that yet.
        if (clock_.now() >= other->start_ + other->duration_) apply(*other);
        bool keeps_one = false;
        for (std::size_t i = 0; i < kProperties.size(); ++i) {
            // The newer tween wins property by property: if the older one moves x and y and this
            // one x, the older goes on with y. One left with nothing ends without its completion.
            if (tween.to_[i]) other->to_[i].reset();
            if (other->to_[i]) keeps_one = true;
        }
        if (!keeps_one) end(*other);
    }
    // Read here and not in start, so that a delayed tween sets out from where the node is by then.
    for (std::size_t i = 0; i < kProperties.size(); ++i) tween.from_[i] = (node->*kProperties[i].get)();
    tween.begun_ = true;
}

void Tweens::apply(Tween& tween) {
    const Duration elapsed = clock_.now() - tween.start_;
    // The comparison also catches a duration of zero, which must not become the divisor.
    const double time = elapsed >= tween.duration_ ? 1 : toSeconds(elapsed) / toSeconds(tween.duration_);
    const double progress = eased(tween.ease_, time);
    Node& node = *tween.node_;
    for (std::size_t i = 0; i < kProperties.size(); ++i) {
        if (tween.to_[i]) (node.*kProperties[i].set)(std::lerp(tween.from_[i], *tween.to_[i], progress));
    }
}

void Tweens::end(Tween& tween) {
    tween.ended_ = true;
    tween.pending_.cancelAll();
}

// Not in the next frame: what follows a tween, another tween or a message, would come up to a frame late.
void Tweens::completeOnTime(Tween& tween, Callback<> completion) {
    tween.completes_ = true;
    clock_.after(tween.pending_, tween.start_ + tween.duration_ - clock_.now(), [this, &tween, completion] {
        // Ended first, so that a tween started by the completion doesn't treat this one as
        // running. The final values are set before the completion sees the node.
        end(tween);
        if (!tween.node_) return;
        apply(tween);
        completion();
    });
}

void Tweens::step() {
    for (const auto& tween : running_) {
        if (!tween->node_) end(*tween);
        if (tween->ended_ || !tween->begun_) continue;
        apply(*tween);
        // A tween with a completion is left to its clock callback, since ending it here would
        // cancel that callback.
        if (!tween->completes_ && clock_.now() >= tween->start_ + tween->duration_) end(*tween);
    }
    std::erase_if(running_, [](const auto& tween) { return tween->ended_; });
    if (running_.empty()) stepping_.cancelAll();
}

}  // namespace quorvale::platform
