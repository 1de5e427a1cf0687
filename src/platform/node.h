#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/painter.h"
#include "platform/signal.h"
#include "platform/tweens.h"

namespace quorvale::platform {

class Stage;

// One thing in the scene, and the owner of its children, which are drawn over it in order. By itself it draws nothing:
// a subclass overrides contentBounds and paint, and calls invalidate when either would give something new.
class Node : public Owner {
public:
    explicit Node(Stage& stage);
    virtual ~Node();

    Stage& stage() const { return stage_; }

    // ---- The tree ----

    // Makes a child on top of the others, as T(stage, args...) or, if there is no such constructor, T(args...).
    template <typename T = Node, typename... Args>
    T& add(Args&&... args) {
        if constexpr (std::is_constructible_v<T, Stage&, Args...>) {
            return static_cast<T&>(adopt(new T(stage_, std::forward<Args>(args)...)));
        } else {
            return static_cast<T&>(adopt(new T(std::forward<Args>(args)...)));
        }
    }
    template <typename T = Node, typename... Args>
    T& addAt(Point position, Args&&... args) {
        T& child = add<T>(std::forward<Args>(args)...);
        child.setPosition(position);
        return child;
    }

    // Takes the node and its children out of the scene for good. What they own stops at once, but they are freed only
    // after the current event, so a node may remove itself from its own handler.
    void remove();
    void removeChildren();

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    bool isWithin(const Node& ancestor) const;

    void raise();
    void placeBelow(const Node& sibling);
    // Children that tie keep their order.
    void sortChildren(const std::function<bool(const Node& lower, const Node& higher)>& is_below);

    // What a control without a caption is called: tests find it by this.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // ---- Placement and look ----

    Point position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    double scaleX() const { return scale_x_; }
    double scaleY() const { return scale_y_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    // In the scene, and neither it nor anything above it is hidden.
    bool shown() const;

    void setPosition(Point position);
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }
    // A negative scale mirrors.
    void setScale(double scale);
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setRotation(double degrees);
    void setAlpha(double alpha);
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // Outside the mask nothing of the node or its children is drawn or hit.
    void setMask(std::optional<Rect> mask);
    void setTint(std::optional<Tint> tint);
    void setGlow(std::optional<Glow> glow);
    // Draws the node with its children from one kept picture: for something rich that rarely changes inside.
    void setCached(bool cached);

    // ---- Geometry ----

    // Around the node and its visible children, in its own coordinates.
    Rect bounds() const;
    Rect sceneBounds() const { return sceneTransform().map(bounds()); }
    Transform sceneTransform() const;
    Point toScene(Point local) const { return sceneTransform().map(local); }
    Point fromScene(Point scene) const;

    // ---- Time: all of it ends with the node ----

    Tween& tween(const TweenTo& to, Duration duration, Ease ease = Ease::kExpoOut);
    void stopTweens();
    void after(Duration delay, std::function<void()> action);
    void onFrame(std::function<void()> step);

    // ---- The pointer ----
    // It lands on the topmost node that draws something there, whether or not that listens. Points are the scene's.

    // Lets the pointer through the node and its children.
    void setPointerEnabled(bool enabled) { pointer_enabled_ = enabled; }
    // Makes an area count as drawn, for the pointer and for bounds.
    void setHitArea(std::optional<Rect> area) { hit_area_ = area; }
    // The topmost node at a point in the coordinates of this node's parent.
    Node* hitTest(Point point);

    // These reach the node under the pointer and everything above it in the tree.
    Signal<Point> pressed;
    Signal<Point> released;
    Signal<> entered;
    Signal<> left;
    // These reach only the nearest of those nodes that listens. A tap is a press and a release on the same listener.
    Signal<Point> tapped;
    Signal<Point> double_tapped;
    Signal<Point> secondary_clicked;
    Signal<double> wheeled;  // In points; positive moves the content down.

    // Just before the node goes; not for the children that go with it.
    Signal<> removed;

    // ---- The keyboard, for a node that takes text ----

    virtual bool takesFocus() const { return false; }
    virtual void focusChanged(bool /*focused*/) {}
    virtual void handleKey(const KeyEvent&) {}
    virtual void handleText(const TextEvent&) {}

protected:
    // What paint may touch, in the node's own coordinates.
    virtual Rect contentBounds() const { return {}; }
    virtual void paint(Painter&) const {}
    void invalidate();

private:
    friend class Stage;

    Node& adopt(Node* child);
    void retireTree();
    Transform transform() const;
    template <typename T>
    void changePlacement(T& field, T value);
    void notePlacementChanged();
    void noteInsideChanged();

    void collectDamage(const Transform& outer, const Rect& window, bool outer_changed, Rect& damage);
    // A null `area` draws everything; otherwise what lies outside it may be left out.
    void render(Painter& painter, const Rect* area) const;
    void renderInside(Painter& painter, const Rect* area) const;

    Stage& stage_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::string name_;

    Point position_;
    double scale_x_ = 1;
    double scale_y_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool cached_ = false;
    bool pointer_enabled_ = true;
    std::optional<Rect> mask_;
    std::optional<Rect> hit_area_;
    std::optional<Tint> tint_;
    std::optional<Glow> glow_;

    const std::uint64_t layer_key_;
    std::uint64_t revision_ = 0;  // Of the node's content and everything below it.
    bool changed_ = true;         // Its whole area must be painted again.
    bool changed_inside_ = false;
    Rect painted_;  // In the scene, as of the last damage pass.
};

}  // namespace quorvale::platform
