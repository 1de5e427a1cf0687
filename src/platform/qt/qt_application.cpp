#include "platform/qt/qt_application.h"

#include <QApplication>
#include <cstdlib>

#include "platform/log.h"

namespace quorvale::platform {
namespace {

// Qt's own way to say that there is no display is several lines about its plug-ins, and an abort.
void exitOnFatal(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) return logDetail(text.toStdString());
    logWarning("there is no display to open a window on (is DISPLAY set?)");
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

QtApplication::QtApplication(Display display) {
    // Qt keeps these, and gets none of the program's own arguments.
    static char name[] = "quorvale";
    static char platform_option[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* arguments[] = {name, platform_option, offscreen, nullptr};
    static int count = 0;
    count = display == Display::kNone ? 3 : 1;
    const QtMessageHandler usual_handler = qInstallMessageHandler(exitOnFatal);
    application_ = std::make_unique<QApplication>(count, arguments);
    qInstallMessageHandler(usual_handler);
    QApplication::setDesktopFileName(name);
}

QtApplication::~QtApplication() = default;

}  // namespace quorvale::platform
