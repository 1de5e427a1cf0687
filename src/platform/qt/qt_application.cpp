#include "platform/qt/qt_application.h"

#include <QApplication>

namespace quorvale::platform {

bool QtApplication::hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QtApplication::QtApplication(Display display) {
    // Qt keeps these, and gets none of the program's own arguments.
    static char name[] = "quorvale";
    static char platform_option[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* arguments[] = {name, platform_option, offscreen, nullptr};
    static int count = 0;
    count = display == Display::kNone ? 3 : 1;
    application_ = std::make_unique<QApplication>(count, arguments);
}

QtApplication::~QtApplication() = default;

}  // namespace quorvale::platform
