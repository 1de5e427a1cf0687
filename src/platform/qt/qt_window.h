#pragma once

#include <memory>

class QWidget;

namespace quorvale::platform {

class Stage;

// The game's window: it shows a stage, stretched to its size, and gives it the pointer and the keys.
class QtWindow {
public:
    // Opens at once. The stage's graphics must be QtGraphics.
    explicit QtWindow(Stage& stage);
    ~QtWindow();

private:
    std::unique_ptr<QWidget> widget_;
};

}  // namespace quorvale::platform
