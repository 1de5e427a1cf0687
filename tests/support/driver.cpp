/*
 * Finds nodes on the stage by label and turns them into points for the stage's pointer and
 * keyboard. Searches go through shownNodes(), which lists a parent before its children and so the
 * bottom first. Acts on a node pass through reach(), which refuses one that a player couldn't hit,
 * while acts on a bare point are not checked. Each input is followed by an advance of the clock,
 * so that its effects are there before the next one. Failures throw with all the text on the
 * screen.
 */
#include "support/driver.h"

#include <optional>
#include <stdexcept>

#include "platform/string_tools.h"
#include "platform/text/input_field.h"

namespace quorvale::test {
namespace {

using platform::concat;

constexpr Size kPicturePixels{1200, 900};
constexpr int kDragSteps = 6;

std::optional<std::string> textOf(const Node& node) {
    if (const auto* text = dynamic_cast<const TextField*>(&node)) return text->text();
    if (const auto* input = dynamic_cast<const platform::InputField*>(&node)) return input->text();
    return std::nullopt;
}

bool isLabelled(const Node& node, std::string_view label) {
    // A node without text gives nullopt, which equals no label, so it can match by name only.
    return node.name() == label || textOf(node) == label;
}

void collectShown(const Node& scope, std::vector<Node*>& nodes) {
    for (const auto& child : scope.children()) {
        // A hidden node takes its whole branch with it, even children that are marked visible.
        if (!child->visible()) continue;
        nodes.push_back(child.get());
        collectShown(*child, nodes);
    }
}

std::string describe(const Node* node) {
    // Climbs to the nearest node with a name or text, so that an error can point at something
    // known. Null is allowed, and gives the phrase at the end.
    for (; node; node = node->parent()) {
        const std::string label = node->name().empty() ? textOf(*node).value_or("") : node->name();
        if (!label.empty()) return concat('"', label, '"');
    }
    return "a node without a name";
}

// A caption stands for the button or row that it lies on.
const Node& controlOf(const Node& node) {
    // A node that takes the focus stands for itself, and so does one with no tap listener on it or
    // above it.
    for (const Node* control = &node; control && !node.takesFocus(); control = control->parent()) {
        if (control->tapped.hasListeners()) return *control;
    }
    return node;
}

}  // namespace

void Driver::tapBeside(std::string_view neighbour, std::string_view label) const {
    // Widens the search one parent at a time, so the nearest match wins. In a list where each row
    // has a "Buy", the row of "Blue Cap" is searched before the list, and its own button is found.
    // Within one group the bottom match is taken, unlike in findIn().
    for (const Node* group = &find(neighbour); group; group = group->parent()) {
        for (const Node* node : shownNodes(*group)) {
            if (isLabelled(*node, label)) return tap(*node);
        }
    }
    fail(concat("no \"", label, "\" is shown"));
}

void Driver::tapLink(std::string_view text) const {
    for (const TextField* field : all<TextField>()) {
        const auto point = field->linkPosition(text);
        // The field itself has to be hit, so a link that something covers is passed over and the
        // next field is tried.
        if (point && stage_.root().hitTest(*point) == field) return tapAt(*point);
    }
    fail(concat("no link \"", text, "\" can be reached"));
}

void Driver::tapAt(Point point) const {
    stage_.input.press(point);
    // Lets the press take effect before the release, as when a finger goes down and up.
    advance({});
    release();
}

void Driver::doubleTap(const Node& control) const {
    // Checked once, before the first tap; the second goes to the same point even if the first has
    // changed what lies there.
    const Point point = reach(control);
    // Sets the pair apart from an earlier tap. No time passes between the two taps themselves.
    advance(500ms);
    tapAt(point);
    tapAt(point);
}

void Driver::hoverAt(Point point) const {
    stage_.input.move(point);
    advance({});
}

void Driver::press(const Node& control) const {
    stage_.input.press(reach(control));
    advance({});
}

void Driver::release() const {
    // Lets go wherever the pointer is now, which after a drag is its last step.
    stage_.input.release(stage_.input.pointer());
    advance({});
}

void Driver::drag(Point from, Point to, Duration time) const {
    stage_.input.press(from);
    for (int step = 1; step <= kDragSteps; ++step) {
        // From x = 0 to x = 60 the pointer goes to 10, 20 and so on up to 60. The cast keeps the
        // fraction, which would be 0 until the last step in whole numbers.
        stage_.input.move(from + (to - from) * (static_cast<double>(step) / kDragSteps));
        advance(time / kDragSteps);
    }
    release();
}

void Driver::type(const Node& field, std::string_view text) const {
    tap(field);
    if (!stage_.input.focus()) fail(concat(describe(&field), " takes no typing"));
    // Control and A select the old text and backspace removes it; otherwise the new text would be
    // added to it.
    stage_.input.keyDown({.key = platform::Key::kLetter, .letter = 'A', .control = true});
    hitKey(platform::Key::kBackspace);
    stage_.input.text({std::string(text)});
    advance({});
}

void Driver::keyDown(platform::KeyEvent key) const {
    stage_.input.keyDown(key);
    advance({});
}

void Driver::keyUp(platform::KeyEvent key) const {
    stage_.input.keyUp(key);
    advance({});
}

void Driver::hitKey(platform::Key key) const {
    keyDown({key});
    keyUp({key});
}

Node& Driver::findIn(const Node& scope, std::string_view label) const {
    const std::vector<Node*> nodes = shownNodes(scope);
    // Backwards, since the last node in the list is the topmost: a button in a window is found
    // before one of the same label beneath it.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (isLabelled(**node, label)) return **node;
    }
    fail(concat("no \"", label, "\" is shown"));
}

bool Driver::has(std::string_view label) const {
    return std::ranges::any_of(shownNodes(stage_.root()), [&](const Node* node) { return isLabelled(*node, label); });
}

std::string Driver::textIn(const Node& scope) const {
    std::string lines;
    for (const Node* node : shownNodes(scope)) {
        const std::string text = textOf(*node).value_or("");
        if (!text.empty()) lines += text + '\n';
    }
    return lines;
}

bool Driver::sees(std::string_view piece) const {
    return platform::contains(shownText(), piece);
}

void Driver::savePicture(const std::string& path) const {
    if (!stage_.snapshot(kPicturePixels)->savePng(path)) fail("can't write " + path);
}

std::vector<Node*> Driver::shownNodes(const Node& scope) {
    std::vector<Node*> nodes;
    // collectShown() looks at the nodes below the scope only, so a scope that is hidden itself, or
    // lies in something hidden, has to be ruled out here.
    if (scope.shown()) collectShown(scope, nodes);
    return nodes;
}

Point Driver::reach(const Node& control) const {
    if (!control.shown()) fail(concat(describe(&control), " is hidden"));
    const Point centre = control.sceneBounds().centre();
    if (!kCanvas.contains(centre)) fail(concat(describe(&control), " is off the canvas"));
    const Node* hit = stage_.root().hitTest(centre);
    // The hit may be a part of the control, or of the button that a caption lies on. So a caption
    // passes even if the test hits the button's own surface, but not if it hits a window above
    // them.
    if (!hit || !hit->isWithin(controlOf(control))) fail(concat(describe(&control), " is covered by ", describe(hit)));
    return centre;
}

void Driver::fail(const std::string& why) const {
    throw std::runtime_error(concat(why, ". The screen shows:\n", shownText()));
}

}  // namespace quorvale::test
