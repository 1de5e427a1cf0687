#pragma once

#include <memory>

class QApplication;

namespace quorvale::platform {

// Must exist before anything else of Qt is made, and outlive it.
class QtApplication {
public:
    enum class Display { kReal, kNone };

    // Ends the process, with one line that says why, if the real display can't be opened.
    explicit QtApplication(Display display);
    ~QtApplication();

private:
    std::unique_ptr<QApplication> application_;
};

}  // namespace quorvale::platform
