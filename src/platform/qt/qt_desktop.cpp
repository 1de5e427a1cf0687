/*
 * Reaches the desktop around the game through Qt and D-Bus. Calls that concern the window look it
 * up afresh among the application's top-level windows, so until there is one they do nothing, or
 * return false or null. Qt's signals about activation and tilt are posted to the clock instead of
 * being handled on the spot. Holding off the screen saver and watching the tilt are objects, and
 * destroying such an object ends its work.
 */
#include "platform/qt/qt_desktop.h"

#include <QAccelerometer>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <QWindow>

#include "platform/qt/web_view_process.h"
#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

constexpr double kGravity = 9.80665;

// Null before it has been made.
QWindow* gameWindow() {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // The type must be exactly Qt::Window; dialogs, popups and tool tips have types of their own
    // and are passed over.
    const auto found = std::ranges::find(windows, Qt::Window, &QWindow::type);
    return found == windows.end() ? nullptr : *found;
}

// Holds off the screen saver, which forgets the request when the connection that made it closes.
class Wakefulness : public Running, private Owner {
public:
    explicit Wakefulness(Clock& clock) { clock.after(*this, kDelay, inhibit); }
    // Closing the connection is what ends the request, so the reply to Inhibit, with the cookie
    // for taking it back, need not be kept.
    ~Wakefulness() override { QDBusConnection::disconnectFromBus(kService); }

private:
    static constexpr const char* kService = "org.freedesktop.ScreenSaver";
    // No screen dims this soon, and the start of the game stays free of the work.
    static constexpr Duration kDelay = 5s;

    static void inhibit() {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
        auto request = QDBusMessage::createMethodCall(kService, "/org/freedesktop/ScreenSaver", kService, "Inhibit");
        request << QString("Quorvale") << QString("Playing");
        // A connection of its own, under a name, so that closing it leaves other users of the
        // session bus alone. The call doesn't wait for a reply, and a desktop without this service
        // goes unnoticed.
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, kService).asyncCall(request);
    }
};

// The sensor is set up here but started by watchTilt(), which has to know whether it starts. The
// connection has no context object and lasts as long as the sensor, a member.
class TiltWatch : public Running, private Owner {
public:
    TiltWatch(Clock& clock, const QByteArray& identifier, Callback<Point> tilted) {
        sensor.setIdentifier(identifier);
        // The axes then turn with the screen, so x stays the direction to the right as the player
        // sees it.
        sensor.setAxesOrientationMode(QSensor::AutomaticOrientation);
        QObject::connect(&sensor, &QSensor::readingChanged, [this, &clock, tilted = std::move(tilted)] {
            // The sensor reads the push against gravity: its x, to the right, is positive while the left edge is lower.
            const Point lean{sensor.reading()->x() / kGravity, sensor.reading()->y() / kGravity};
            clock.post(*this, [tilted, lean] { tilted(lean); });
        });
    }

    QAccelerometer sensor;
};

}  // namespace

QtDesktop::QtDesktop(Clock& clock, std::vector<std::string> arguments)
    : clock_(clock), arguments_(std::move(arguments)) {
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &listener_,
                     [this](Qt::ApplicationState state) {
                         // Inactive, hidden and suspended all count as not active.
                         clock_.post(*this, [this, state] { activation_changed.emit(state == Qt::ApplicationActive); });
                     });
}

std::string QtDesktop::clipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtDesktop::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtDesktop::openUrl(const std::string& url) {
    if (isWebUrl(url)) QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void QtDesktop::keepAwake(bool awake) {
    // A repeated true starts over: the old request is dropped and a new one follows after kDelay.
    wakefulness_.reset();
    if (awake) wakefulness_ = std::make_unique<Wakefulness>(clock_);
}

void QtDesktop::setFullScreen(bool full_screen) {
    if (QWindow* const window = gameWindow()) {
        // Only this flag changes, so a window that was maximized still is when full screen ends.
        window->setWindowStates(window->windowStates().setFlag(Qt::WindowFullScreen, full_screen));
    }
}

bool QtDesktop::isFullScreen() const {
    const QWindow* const window = gameWindow();
    return window && window->windowStates().testFlag(Qt::WindowFullScreen);
}

std::string QtDesktop::processorArchitecture() const {
    const QString name = QSysInfo::currentCpuArchitecture();
    // Word size is dropped: "x86_64" gives "x86" and "arm64" gives "ARM". Other names pass
    // unchanged, such as "riscv64".
    if (name == "i386" || name == "x86_64") return "x86";
    return name.startsWith("arm") ? "ARM" : name.toStdString();
}

std::unique_ptr<Running> QtDesktop::watchTilt(Callback<Point> tilted) {
    for (const QByteArray& identifier : QSensor::sensorsForType(QAccelerometer::sensorType)) {
        // Qt ships one that makes up its readings, and would steer on every desktop.
        if (identifier.startsWith("dummy")) continue;
        auto watch = std::make_unique<TiltWatch>(clock_, identifier, tilted);
        // The first sensor that starts is used; a watch whose sensor doesn't start is destroyed
        // before the next is tried.
        if (watch->sensor.start()) return watch;
    }
    return nullptr;
}

std::unique_ptr<WebView> QtDesktop::openWebView(const std::string& url, Rect viewport, Callback<> loaded) {
    QWindow* const window = gameWindow();
    return window && isWebUrl(url) ? startWebView(clock_, *window, url, viewport, std::move(loaded)) : nullptr;
}

}  // namespace quorvale::platform
