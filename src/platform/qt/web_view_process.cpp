/*
 * Shows a web page in a child process and steers it through pipes. Places go to the child's
 * standard input as lines of four whole numbers, and its line on standard output comes back as a
 * callback posted to the clock. A change of the window's size or of the view's visibility sends a
 * fresh place.
 */
#include "platform/qt/web_view_process.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QWindow>

#include "platform/qt/webview/web_view.h"
#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

class WebViewProcess : public WebView, private Owner {
public:
    WebViewProcess(Clock& clock, QWindow& window, const QString& program, const std::string& url, Rect viewport,
                   Callback<> loaded)
        : window_(window), viewport_(viewport), process_(*new QProcess(qGuiApp)) {
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, &listener_, [this, &clock, loaded] {
            // One signal may bring several lines or part of one: whole lines are taken here, and
            // the rest waits in the buffer.
            while (process_.canReadLine()) {
                if (process_.readLine().trimmed() == kWebViewLoaded) clock.post(*this, loaded);
            }
        });
        QObject::connect(&window, &QWindow::widthChanged, &listener_, [this] { place(); });
        QObject::connect(&window, &QWindow::heightChanged, &listener_, [this] { place(); });

        QStringList arguments;
        // Only X11 lets one program's window lie inside another's. Elsewhere the page gets a window of its own.
        if (QGuiApplication::platformName() == "xcb") {
            arguments << kWebViewInsideOption << QString::number(window.winId());
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child must use the same window system as this program, or the window number passed
        // above would mean nothing to it.
        environment.insert("QT_QPA_PLATFORM", QGuiApplication::platformName());
        process_.setProcessEnvironment(environment);
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(program, arguments << kWebViewFollowOption << QString::fromStdString(url));
        // QProcess keeps what is written while the child is still starting, so the first place
        // needs no waiting.
        place();
    }

    // It keeps nothing that needs saving, and a page can't refuse this.
    ~WebViewProcess() override {
        // QProcess's own destructor waits for a running child, so the object outlives the view and
        // is deleted once `finished` arrives. A child that has ended, or never started, sends no
        // such signal any more and is deleted here.
        if (process_.state() == QProcess::NotRunning) process_.deleteLater();
        QObject::connect(&process_, &QProcess::finished, &process_, &QObject::deleteLater);
        process_.kill();
    }

    void setVisible(bool visible) override {
        if (visible == visible_) return;
        visible_ = visible;
        place();
    }

private:
    // An empty area hides the view.
    void place() {
        if (!visible_) return void(process_.write("0 0 0 0\n"));
        // Qt gives the window's size in logical pixels, the child expects real ones. In a window
        // with twice the canvas's pixels each way, a viewport of 300 by 200 at 100, 50 is sent as
        // "200 100 600 400".
        const QSizeF pixels = QSizeF(window_.size()) * window_.devicePixelRatio();
        const Rect area =
            Transform::placing({}, pixels.width() / kCanvas.width, pixels.height() / kCanvas.height).map(viewport_);
        const std::string line =
            concat(qRound(area.x), ' ', qRound(area.y), ' ', qRound(area.width), ' ', qRound(area.height), '\n');
        process_.write(line.c_str());
    }

    QWindow& window_;
    Rect viewport_;
    QProcess& process_;
    // Its end cuts the connections made in the constructor, whose lambdas point to this view,
    // while the process may live on.
    QObject listener_;
    bool visible_ = true;
};

}  // namespace

std::unique_ptr<WebView> startWebView(Clock& clock, QWindow& window, const std::string& url, Rect viewport,
                                      Callback<> loaded) {
    const QString program = QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).path() + '/' + kWebViewProgram;
    if (!QFileInfo(program).isExecutable()) return nullptr;
    return std::make_unique<WebViewProcess>(clock, window, program, url, viewport, std::move(loaded));
}

}  // namespace quorvale::platform
