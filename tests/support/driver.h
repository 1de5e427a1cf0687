#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/widgets/theme.h"

namespace quorvale::test {

// Acts on a game as a player does, through the pointer and the keyboard. What a player couldn't do ends the test:
// a control that is missing, hidden, covered or off the canvas. After each action, whatever is due at once has run.
//
// A label is a node's name or the whole text that it shows. Of several, the topmost is meant.
class Driver {
public:
    explicit Driver(Stage& stage) : stage_(stage) {}

    Stage& stage() const { return stage_; }
    void advance(Duration time) const { stage_.clock.advance(time); }
    // Long enough for any window to finish opening or closing.
    void settle() const { advance(1100ms); }

    // ---- The pointer ----

    void tap(std::string_view label) const { tap(find(label)); }
    void tap(const Node& control) const { tapAt(reach(control)); }
    void tapIn(const Node& scope, std::string_view label) const { tap(findIn(scope, label)); }
    // The control that shares the smallest group with another label: tapBeside("Blue Cap", "Buy").
    void tapBeside(std::string_view neighbour, std::string_view label) const;
    void tapLink(std::string_view text) const;
    void tapAt(Point point) const;
    void doubleTap(const Node& control) const;
    void hover(const Node& control) const { hoverAt(reach(control)); }
    void hoverAt(Point point) const;
    void press(const Node& control) const;
    void release() const;
    // Presses, moves in steps over the given time, and lets go.
    void drag(Point from, Point to, Duration time = 250ms) const;

    // ---- The keyboard ----

    // Taps the field and types over what it holds.
    void type(std::string_view field, std::string_view text) const { type(find(field), text); }
    void type(const Node& field, std::string_view text) const;
    void keyDown(platform::KeyEvent key) const;
    void keyUp(platform::KeyEvent key) const;
    void hitKey(platform::Key key) const;

    // ---- What is shown ----

    Node& find(std::string_view label) const { return findIn(stage_.root(), label); }
    Node& findIn(const Node& scope, std::string_view label) const;
    bool has(std::string_view label) const;
    // Every text that is shown, bottom first, a line each.
    std::string shownText() const { return textIn(stage_.root()); }
    std::string textIn(const Node& scope) const;
    bool sees(std::string_view piece) const;

    // The shown nodes of a class, bottom first.
    template <typename T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (Node* node : shownNodes(stage_.root())) {
            if (T* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    // The topmost of them.
    template <typename T>
    T& top() const {
        const std::vector<T*> found = all<T>();
        if (found.empty()) fail("nothing of the class asked for is shown");
        return *found.back();
    }

    // 1200 x 900.
    void savePicture(const std::string& path) const;

private:
    static std::vector<Node*> shownNodes(const Node& scope);
    Point reach(const Node& control) const;
    [[noreturn]] void fail(const std::string& why) const;

    Stage& stage_;
};

}  // namespace quorvale::test
