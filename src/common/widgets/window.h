#pragma once

#include <functional>
#include <string_view>

#include "common/widgets/button.h"
#include "common/widgets/theme.h"
#include "common/widgets/waiting_overlay.h"

namespace quorvale {

struct WindowLayout {
    std::string_view title;
    Size size;  // In canvas points, as it stands at its resting scale.
    Point centre = kCanvas.centre();
    double scale = 1;  // The node's scale at rest, which its opening and closing tweens are measured against.
    bool closable = true;
    bool modal = true;  // Dims what lies below and keeps the pointer from it.
};

// The frame that every window is built from: a panel, a title, a close button and a waiting overlay.
// Content goes into body(), whose origin is the window's top-left corner; the node's own origin is its centre.
class Window : public Node {
public:
    // Where content may begin, below the title.
    static constexpr double kContentTop = 44;

    Window(Stage& stage, const WindowLayout& layout);

    bool isModal() const { return modal_; }
    Node& body() const { return body_; }
    TextField& title() const { return title_; }
    // Covers all but the title bar, so that a window whose answer never comes can still be closed.
    WaitingOverlay& waiting() const { return waiting_; }

    // What the close button does.
    virtual void close() { remove(); }

    // It is on its way out and no longer modal.
    Signal<> dismissed;

protected:
    // Grows from a small scale to the resting one.
    void popOpen(double from_scale = 0.3, Duration duration = 500ms);
    // Shrinks and fades, then runs `last` and goes. Called again meanwhile, it starts over with the new `last`.
    // With no `last` to wait for, the screen below is the player's again at once.
    void shrinkAway(std::function<void()> last = {}, double to_scale = 0.3, Duration duration = 1s,
                    Ease ease = Ease::kBackOut);

    // Null unless the layout is closable.
    Button* closeButton() const { return close_button_; }

private:
    double rest_scale_;
    bool modal_;
    Node& frame_;
    TextField& title_;
    Node& body_;
    WaitingOverlay& waiting_;
    Button* close_button_ = nullptr;
};

}  // namespace quorvale
