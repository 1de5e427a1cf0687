#pragma once

#include <memory>

class QApplication;

namespace quorvale::platform {

// Must exist before anything else of Qt is made, and outlive it.
class QtApplication {
public:
    enum class Display { kReal, kNone };

    // Qt ends the process when it finds no display, so ask first.
    static bool hasDisplay();

    explicit QtApplication(Display display);
    ~QtApplication();

private:
    std::unique_ptr<QApplication> application_;
};

}  // namespace quorvale::platform
