/*
 * Turns raw pointer and keyboard events into signals on the scene's nodes and on the input itself.
 * A pointer event builds the chain from the node under the point up to the root; pressed and
 * released go to the whole chain, while taps, secondary clicks and the wheel go to the nearest
 * node that listens. press keeps its chain for release, which uses it to decide on a tap. Keys and
 * text go to the focused node, which a press or the Tab key chooses.
 */
#include "platform/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/stage.h"

namespace quorvale::platform {
namespace {

constexpr Duration kDoubleTapTime = 400ms;
constexpr double kDoubleTapReach = 12;

bool holds(const std::vector<Ref<Node>>& chain, const Node* node) {
    return std::ranges::find(chain, node, &Ref<Node>::get) != chain.end();
}

template <typename Arg>
Node* nearestListener(const std::vector<Ref<Node>>& chain, Signal<Arg> Node::*signal) {
    for (const Ref<Node>& node : chain) {
        if (node && ((*node).*signal).hasListeners()) return node.get();
    }
    return nullptr;
}

void emitAlong(const std::vector<Ref<Node>>& chain, Signal<Point> Node::*signal, Point point) {
    for (const Ref<Node>& node : chain) {
        if (node) ((*node).*signal).emit(point);
    }
}

// A field under a window is not a stop for the Tab key.
void collectTabStops(Node& node, std::vector<Node*>& stops) {
    if (!node.visible()) return;
    if (node.takesFocus()) {
        // The topmost node at the centre must be this one or one inside it; the centre stands for
        // the whole field.
        const Node* top = node.stage().root().hitTest(node.sceneBounds().centre());
        if (top && top->isWithin(node)) stops.push_back(&node);
    }
    for (const auto& child : node.children()) collectTabStops(*child, stops);
}

}  // namespace

Node* Input::focus() const {
    return focus_ && focus_->shown() ? focus_.get() : nullptr;
}

void Input::setFocus(Node* node) {
    // Compares with the stored node, not with focus(), so a field hidden while focused is still
    // told that it lost the focus.
    Node* const before = focus_.get();
    if (node == before) return;
    focus_ = node ? Ref<Node>(*node) : Ref<Node>();
    if (before) before->focusChanged(false);
    if (node) node->focusChanged(true);
    focus_changed.emit();
}

Input::Chain Input::chainAt(Point point) const {
    Chain chain;
    if (!kCanvas.contains(point)) return chain;
    for (Node* node = stage_.root().hitTest(point); node; node = node->parent()) chain.emplace_back(*node);
    return chain;
}

void Input::move(Point point) {
    const bool moved = std::exchange(pointer_, point) != point;
    is_present_ = true;
    updateHover();
    if (moved) pointer_moved.emit(point);
}

void Input::leave() {
    is_present_ = false;
    updateHover();
}

void Input::updateHover() {
    const Chain now = is_present_ ? chainAt(pointer_) : Chain();
    // The new chain is stored before any signal goes out, so a listener that calls updateHover
    // again compares with the current state. left runs from the inside out and entered from the
    // outside in; a node in both chains gets neither.
    const Chain before = std::exchange(hovered_, now);
    for (const Ref<Node>& node : before) {
        if (node && !holds(now, node.get())) node->left.emit();
    }
    for (auto node = now.rbegin(); node != now.rend(); ++node) {
        if (*node && !holds(before, node->get())) (*node)->entered.emit();
    }
}

void Input::press(Point point) {
    move(point);
    const Chain chain = pressed_on_ = chainAt(point);
    const auto field = std::ranges::find_if(chain, [](const Ref<Node>& node) { return node->takesFocus(); });
    setFocus(field == chain.end() ? nullptr : field->get());
    emitAlong(chain, &Node::pressed, point);
    pointer_pressed.emit(point);
}

void Input::release(Point point) {
    move(point);
    const Chain chain = chainAt(point);
    emitAlong(chain, &Node::released, point);
    // pressed_on_ is read only now, so that a released listener can still call cancelTap. Emptying
    // it leaves nothing for a second release to tap.
    tap(chain, std::exchange(pressed_on_, {}), point);
    pointer_released.emit(point);
    updateHover();
}

void Input::tap(const Chain& chain, const Chain& pressed_on, Point point) {
    if (pressed_on.empty()) return;
    const Duration now = stage_.clock.now();
    const bool is_second = last_tap_ && now - last_tap_->time <= kDoubleTapTime &&
                           std::hypot(point.x - last_tap_->point.x, point.y - last_tap_->point.y) <= kDoubleTapReach;
    // A second tap clears the record, so three quick taps at 0, 200 and 400 ms count as single,
    // double, single.
    last_tap_ = is_second ? std::nullopt : std::optional(Tap{point, now});

    const auto deliver = [&](Signal<Point> Node::*signal) {
        // The nearest listener is looked up where the release fell, and it must also have been
        // pressed on. Pressing one child and releasing on its sibling taps a listening parent,
        // unless the sibling listens itself: then nothing is tapped.
        Node* const listener = nearestListener(chain, signal);
        if (listener && holds(pressed_on, listener)) (listener->*signal).emit(point);
    };
    deliver(&Node::tapped);
    if (is_second) deliver(&Node::double_tapped);
}

void Input::secondary(Point point, bool down) {
    move(point);
    secondary_button.emit(down);
    if (down) return;
    if (Node* node = nearestListener(chainAt(point), &Node::secondary_clicked)) node->secondary_clicked.emit(point);
}

void Input::wheel(Point point, double distance) {
    if (Node* node = nearestListener(chainAt(point), &Node::wheeled)) node->wheeled.emit(distance);
}

void Input::keyDown(const KeyEvent& event) {
    if (event.key == Key::kTab) {
        focusNext(event.shift);
    } else if (Node* node = focus()) {
        node->handleKey(event);
    }
    key_pressed.emit(event);
}

void Input::keyUp(const KeyEvent& event) {
    key_released.emit(event);
}

void Input::text(const TextEvent& event) {
    if (Node* node = focus()) node->handleText(event);
}

void Input::focusNext(bool backwards) {
    std::vector<Node*> stops;
    collectTabStops(stage_.root(), stops);
    if (stops.empty()) return;
    if (backwards) std::ranges::reverse(stops);
    const auto current = std::ranges::find(stops, focus());
    // No current stop, or the last one, leads to the front. The list is already reversed when
    // going backwards, so the front is then the last field of the scene.
    setFocus(current == stops.end() || current + 1 == stops.end() ? stops.front() : current[1]);
}

Cursor Input::cursor() const {
    for (const Ref<Node>& node : hovered_) {
        if (node && node->takesFocus()) return Cursor::kText;
        if (node && node->tapped.hasListeners()) return Cursor::kHand;
    }
    return Cursor::kArrow;
}

}  // namespace quorvale::platform
