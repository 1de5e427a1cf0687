#include "platform/qt/webview/web_view.h"

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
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

#include "platform/qt/gate.h"

namespace quorvale::platform {
namespace {

constexpr QSize kOwnWindowSize{640, 400};

// The same page, whatever it is asked.
bool samePage(const QUrl& url, const QUrl& page) {
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) ==
           page.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// The page that the view was opened on fills it, and no other scheme than the web's is asked for. Where a request may
// go is the gate's to say.
class WebOnly : public QWebEngineUrlRequestInterceptor {
public:
    explicit WebOnly(QUrl page) : page_(std::move(page)) {}

    void interceptRequest(QWebEngineUrlRequestInfo& request) override {
        const QUrl url = request.requestUrl();
        // Players feed their video through the last two, which never leave the page.
        static const QStringList kSchemes{"http", "https", "ws", "wss", "data", "blob"};
        if (!kSchemes.contains(url.scheme())) return request.block(true);
        if (url.scheme() == "data" || url.scheme() == "blob") return;
        if (request.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame) {
            request.block(!samePage(url, page_));
        }
    }

private:
    QUrl page_;
};

// The engine's sandbox refuses to run as root. The view then runs as nobody, with the window system that it has
// already reached. A process that changed its user can't map the users of a namespace of its own, which the sandbox
// needs, unless it says that it may be traced again.
bool leaveRoot() {
    const passwd* const nobody = ::getpwnam("nobody");
    return nobody && ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 && ::setuid(nobody->pw_uid) == 0 &&
           ::geteuid() != 0 && ::setuid(0) != 0 && ::prctl(PR_SET_DUMPABLE, 1) == 0;
}

// A foreign page opens no dialog over the game and is handed no file, and the view shows no other.
class QuietPage : public QWebEnginePage {
public:
    QuietPage(QWebEngineProfile& profile, QUrl page) : QWebEnginePage(&profile), page_(std::move(page)) {
        settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        setBackgroundColor(Qt::black);
    }

private:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool main_frame) override {
        return !main_frame || samePage(url, page_);
    }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }

    QUrl page_;
};

class View : public QWebEngineView {
public:
    // Without a host it is a window of its own.
    explicit View(QWindow* host) : host_(host) {
        if (host) setWindowFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    }

    // An empty area hides it.
    void place(const QRect& area) {
        if (area.isEmpty()) return hide();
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
    std::string name = kWebViewProgram;
    std::array<char*, 2> arguments{name.data()};
    int argument_count = 1;
    const QApplication application(argument_count, arguments.data());
    const std::unique_ptr<QWindow> host(settings.inside ? QWindow::fromWinId(*settings.inside) : nullptr);
    const QUrl address(QString::fromStdString(settings.url));

    // Every connection of the page goes through the gate, loopback's too, and reaches this machine and its network only
    // at the page's own server. Peer to peer traffic may only take the same road, as TCP.
    const Gate gate({settings.url});
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") +
                       " --proxy-server=socks5://127.0.0.1:" + QByteArray::number(gate.port()) +
                       " --proxy-bypass-list=<-loopback> --force-webrtc-ip-handling-policy=disable_non_proxied_udp";
    if (::geteuid() == 0 && !leaveRoot()) {
        std::fputs("can't leave root: the page runs without the engine's sandbox\n", stderr);
        flags += " --no-sandbox";
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);

    WebOnly web_only(address);
    QWebEngineProfile profile;  // Without a name, it keeps nothing on disk.
    profile.setUrlRequestInterceptor(&web_only);
    QuietPage page(profile, address);
    View view(host.get());
    view.setPage(&page);
    view.setWindowTitle("Quorvale video");
    view.setContextMenuPolicy(Qt::NoContextMenu);

    // A page that failed counts too: the game then shows the button that closes it.
    QObject::connect(&page, &QWebEnginePage::loadFinished, [] {
        std::puts(kWebViewLoaded);
        std::fflush(stdout);
    });
    page.load(address);

    std::optional<Follower> follower;
    if (settings.follows_input) {
        follower.emplace(view);
    } else {
        view.place({{}, kOwnWindowSize});
    }
    return QApplication::exec();
}

}  // namespace quorvale::platform
