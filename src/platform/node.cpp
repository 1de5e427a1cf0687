/*
 * Keeps the tree of nodes and works out what has to be drawn again. Setters mark a node as changed
 * and raise the revisions above it, up to the root, which tells the stage. collectDamage then
 * walks down, clears the marks, refreshes painted_ and gathers the area to repaint. render skips
 * nodes by painted_, so a render limited to an area must follow that pass, or it would go by where
 * nodes used to be.
 */
#include "platform/node.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/stage.h"

namespace quorvale::platform {
namespace {

std::atomic<std::uint64_t> next_layer_key = 1;

// Keys must not reach a field that the pointer no longer can.
void takeFocusFromBelow(const Node& cover) {
    // The field's centre stands for all of it: a field with only its edge covered keeps the focus.
    // A cover inside the field, or around it, takes nothing.
    Stage& stage = cover.stage();
    const Node* const field = stage.input.focus();
    if (!field || field->isWithin(cover) || cover.isWithin(*field)) return;
    const Node* const top = stage.root().hitTest(field->sceneBounds().centre());
    if (top && top->isWithin(cover)) stage.input.setFocus(nullptr);
}

auto findChild(std::vector<std::unique_ptr<Node>>& children, const Node* child) {
    return std::ranges::find(children, child, &std::unique_ptr<Node>::get);
}

}  // namespace

Node::Node(Stage& stage) : stage_(stage), layer_key_(next_layer_key++) {}

Node::~Node() {
    stage_.device.graphics.forgetLayer(layer_key_);
}

Node& Node::adopt(Node* child) {
    children_.emplace_back(child);
    child->parent_ = this;
    // A node that was removed may still be given children; they are retired at once, so that their
    // callbacks don't run.
    if (!alive()) child->retireTree();
    child->notePlacementChanged();
    return *child;
}

void Node::remove() {
    if (!alive() || !parent_) return;
    // Clearing parent_ first makes a second remove, say from a handler of removed, return at once.
    Node& parent = *std::exchange(parent_, nullptr);
    const auto place = findChild(parent.children_, this);
    stage_.bury(std::move(*place), painted_);
    parent.children_.erase(place);
    parent.noteInsideChanged();
    // Emitted before retireTree, because a listener that the node itself owns is dead after it.
    removed.emit();
    retireTree();
}

void Node::removeChildren() {
    while (alive() && !children_.empty()) children_.back()->remove();
}

// The children stay attached, to be freed with this node; being no longer alive, they ignore
// remove.
void Node::retireTree() {
    retire();
    for (const auto& child : children_) child->retireTree();
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::raise() {
    if (!parent_ || parent_->children_.back().get() == this) return;
    const auto place = findChild(parent_->children_, this);
    std::rotate(place, place + 1, parent_->children_.end());
    notePlacementChanged();
}

void Node::placeBelow(const Node& sibling) {
    if (!parent_ || sibling.parent_ != parent_) return;
    const auto own = findChild(parent_->children_, this);
    const auto other = findChild(parent_->children_, &sibling);
    if (own + 1 == other) return;
    // In A B C D, placing A below D gives B C A D, and placing D below B gives A D B C.
    if (own < other) {
        std::rotate(own, own + 1, other);
    } else {
        std::rotate(other, own, own + 1);
    }
    notePlacementChanged();
}

void Node::sortChildren(const std::function<bool(const Node&, const Node&)>& is_below) {
    const auto before = [&](const auto& one, const auto& other) { return is_below(*one, *other); };
    if (std::is_sorted(children_.begin(), children_.end(), before)) return;
    std::stable_sort(children_.begin(), children_.end(), before);
    invalidate();
}

bool Node::shown() const {
    return visible_ && (parent_ ? parent_->shown() : this == &stage_.root());
}

template <typename T>
void Node::changePlacement(T& field, T value) {
    if (field == value) return;
    field = value;
    notePlacementChanged();
}

void Node::setPosition(Point position) {
    changePlacement(position_, position);
}
void Node::setScaleX(double scale) {
    changePlacement(scale_x_, scale);
}
void Node::setScaleY(double scale) {
    changePlacement(scale_y_, scale);
}
void Node::setRotation(double degrees) {
    changePlacement(rotation_, degrees);
}
void Node::setAlpha(double alpha) {
    changePlacement(alpha_, std::clamp(alpha, 0.0, 1.0));
}
void Node::setVisible(bool visible) {
    const bool appears = visible && !visible_;
    changePlacement(visible_, visible);
    // This has to wait for the change, since hitTest passes over a node that is still hidden.
    if (appears) takeFocusFromBelow(*this);
}
// Tint and glow go to drawLayer beside the revision, so the node's own revision needn't rise for
// them.
void Node::setTint(std::optional<Tint> tint) {
    changePlacement(tint_, tint);
}
void Node::setGlow(std::optional<Glow> glow) {
    changePlacement(glow_, glow);
}
void Node::setCached(bool cached) {
    changePlacement(cached_, cached);
}

void Node::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setMask(std::optional<Rect> mask) {
    if (std::exchange(mask_, mask) != mask) invalidate();
}

void Node::invalidate() {
    changed_ = true;
    noteInsideChanged();
}

// Leaves the node's own revision alone: its kept picture is in its own coordinates and stays good
// when it moves. The parent's picture contains the move, so the revisions rise from there.
void Node::notePlacementChanged() {
    changed_ = true;
    if (parent_) parent_->noteInsideChanged();
}

// Stops below a hidden node: showing that again counts as a change of all of it.
void Node::noteInsideChanged() {
    // Raised even while hidden, or a kept picture from before the change would be used when the
    // node shows again.
    ++revision_;
    changed_inside_ = true;
    if (!visible_) return;
    if (parent_) {
        parent_->noteInsideChanged();
    } else if (this == stage_.root_.get()) {
        stage_.noteChanged();
    }
}

Transform Node::transform() const {
    return Transform::placing(position_, scale_x_, scale_y_, rotation_);
}

Transform Node::sceneTransform() const {
    return parent_ ? parent_->sceneTransform() * transform() : transform();
}

Point Node::fromScene(Point scene) const {
    return sceneTransform().inverted().value_or(Transform{}).map(scene);
}

Rect Node::bounds() const {
    Rect all = contentBounds().united(hit_area_.value_or(Rect{}));
    for (const auto& child : children_) {
        if (child->visible_) all = all.united(child->transform().map(child->bounds()));
    }
    return mask_ ? all.intersected(*mask_) : all;
}

Node* Node::hitTest(Point point) {
    if (!visible_ || !pointer_enabled_) return nullptr;
    const auto inward = transform().inverted();
    if (!inward) return nullptr;
    const Point local = inward->map(point);
    if (mask_ && !mask_->contains(local)) return nullptr;
    // Later children are drawn over earlier ones, so they are asked first. They may lie outside
    // this node's own content.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Node* hit = (*child)->hitTest(local)) return hit;
    }
    // Here a hit area replaces the content, while bounds joins the two.
    return (hit_area_ ? *hit_area_ : contentBounds()).contains(local) ? this : nullptr;
}

Tween& Node::tween(const TweenTo& to, Duration duration, Ease ease) {
    return stage_.tweens.start(*this, to, duration, ease);
}

void Node::stopTweens() {
    // It was drawn from stretched pictures while it grew.
    if (stage_.tweens.isScaling(*this)) notePlacementChanged();
    stage_.tweens.stop(*this);
}
void Node::after(Duration delay, std::function<void()> action) {
    stage_.clock.after(*this, delay, std::move(action));
}
void Node::onFrame(std::function<void()> step) {
    stage_.frames.onFrame(*this, std::move(step));
}

// Brings painted_ up to date wherever something changed, and adds the places where that shows through `window`.
void Node::collectDamage(const Transform& outer, const Rect& window, bool outer_changed, Rect& damage) {
    if (!outer_changed && !changed_ && !changed_inside_) return;
    // A change inside a glowing node moves the halo as well.
    const bool changed = std::exchange(changed_, false) || glow_;
    changed_inside_ = false;
    // Emptied first, so that a node that isn't drawn leaves no place behind, while its old place
    // still counts as damage.
    const Rect before = std::exchange(painted_, Rect{});
    if (visible_ && alpha_ > 0) {
        const Transform to_scene = outer * transform();
        const Rect inner_window = mask_ ? window.intersected(to_scene.map(*mask_)) : window;
        painted_ = to_scene.map(contentBounds());
        for (const auto& child : children_) {
            // A change here moves the children too, so they refresh painted_ even without marks of
            // their own.
            child->collectDamage(to_scene, inner_window, outer_changed || changed, damage);
            painted_ = painted_.united(child->painted_);
        }
        if (mask_) painted_ = painted_.intersected(to_scene.map(*mask_));
        // Added after the mask has cut, since the halo lies around the masked drawing and may
        // reach beyond the mask.
        if (glow_) painted_ = painted_.united(to_scene.map(bounds().grown(glow_->radius)));
    }
    // A node 10 wide that moves from x 0 to x 50 adds both 0 to 10 and 50 to 60. Under a changed
    // ancestor it adds nothing, as the ancestor's own rectangles take it in.
    if (changed && !outer_changed) {
        damage = damage.united(before.intersected(window)).united(painted_.intersected(window));
    }
}

void Node::render(Painter& painter, const Rect* area) const {
    if (!visible_ || alpha_ <= 0 || (area && !painted_.overlaps(*area))) return;
    painter.push(transform(), alpha_);
    if ((scale_x_ != 1 || scale_y_ != 1) && stage_.tweens.isScaling(*this)) painter.approximate();
    if (cached_ || tint_ || glow_) {
        // Drawn without an area: the picture is kept for later frames, which may need the parts
        // that this one doesn't.
        painter.drawLayer({layer_key_, revision_, bounds(), tint_, glow_},
                          [this](Painter& layer) { renderInside(layer, nullptr); });
    } else {
        renderInside(painter, area);
    }
    painter.pop();
}

void Node::renderInside(Painter& painter, const Rect* area) const {
    Rect masked_area;
    if (mask_) {
        painter.clip(*mask_);
        if (area) area = &(masked_area = area->intersected(painted_));
    }
    paint(painter);
    for (const auto& child : children_) child->render(painter, area);
}

}  // namespace quorvale::platform
