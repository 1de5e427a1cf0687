#include "platform/qt/webview/web_view.h"

#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <QWindow>
#include <array>
#include <cstdio>
#include <memory>

namespace quorvale::platform {
namespace {

constexpr QSize kOwnWindowSize{640, 400};

class WebOnly : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo& request) override {
        // Players feed their video through the last two, which never leave the page.
        static const QStringList kSchemes{"http", "https", "ws", "wss", "data", "blob"};
        if (!kSchemes.contains(request.requestUrl().scheme())) request.block(true);
    }
};

// A foreign page opens no dialog over the game and is handed no file.
class QuietPage : public QWebEnginePage {
public:
    explicit QuietPage(QWebEngineProfile& profile) : QWebEnginePage(&profile) {
        settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        setBackgroundColor(Qt::black);
    }

private:
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
};

class View : public QWebEngineView {
public:
    // Without a host it is a window of its own.
    explicit View(QWindow* host) : host_(host) {
        if (host) setWindowFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    }

    void place(const QRect& area) {
        area_ = area;
        resize(area.size());
        show();
        enterHost();
    }

private:
    // Qt makes the native window anew when the page first needs to paint, and that one must move in too.
    void showEvent(QShowEvent* event) override {
        QWebEngineView::showEvent(event);
        enterHost();
    }

    void enterHost() {
        if (!host_) return;
        windowHandle()->setParent(host_);
        windowHandle()->setGeometry(area_);
    }

    QWindow* host_;
    QRect area_;
};

// Places the view as standard input says.
class Follower {
public:
    explicit Follower(View& view) : view_(view) {
        QObject::connect(&input_, &QSocketNotifier::activated, [this] { read(); });
    }

private:
    void read() {
        std::array<char, 256> bytes;
        const ssize_t count = ::read(STDIN_FILENO, bytes.data(), bytes.size());
        if (count <= 0) {
            input_.setEnabled(false);
            return QCoreApplication::exit();
        }
        QByteArrayList lines = unread_.append(bytes.data(), count).split('\n');
        unread_ = lines.takeLast();
        if (!lines.empty()) place(lines.last().split(' '));
    }

    void place(const QByteArrayList& numbers) {
        if (numbers.size() != 4) return;
        const auto points = [&](int index) { return qRound(numbers[index].toInt() / view_.devicePixelRatioF()); };
        view_.place({points(0), points(1), points(2), points(3)});
    }

    View& view_;
    QByteArray unread_;
    QSocketNotifier input_{STDIN_FILENO, QSocketNotifier::Read};
};

}  // namespace

int runWebView(const WebViewSettings& settings) {
    // The engine refuses to run as root with its sandbox.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --no-sandbox");

    std::string name = kWebViewProgram;
    std::array<char*, 2> arguments{name.data()};
    int argument_count = 1;
    const QApplication application(argument_count, arguments.data());
    const std::unique_ptr<QWindow> host(settings.inside ? QWindow::fromWinId(*settings.inside) : nullptr);

    WebOnly web_only;
    QWebEngineProfile profile;  // Without a name, it keeps nothing on disk.
    profile.setUrlRequestInterceptor(&web_only);
    QuietPage page(profile);
    View view(host.get());
    view.setPage(&page);
    view.setWindowTitle("Quorvale video");
    view.setContextMenuPolicy(Qt::NoContextMenu);

    // A page that failed counts too: the game then shows the button that closes it.
    QObject::connect(&page, &QWebEnginePage::loadFinished, [] {
        std::puts(kWebViewLoaded);
        std::fflush(stdout);
    });
    page.load(QUrl(QString::fromStdString(settings.url)));

    std::optional<Follower> follower;
    if (settings.follows_input) {
        follower.emplace(view);
    } else {
        view.place({{}, kOwnWindowSize});
    }
    return QApplication::exec();
}

}  // namespace quorvale::platform
