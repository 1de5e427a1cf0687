#include "platform/qt/webview/web_view.h"

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QApplication>
#include <QHostInfo>
#include <QSocketNotifier>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/qt/inside_addresses.h"

namespace quorvale::platform {
namespace {

constexpr QSize kOwnWindowSize{640, 400};

// The same page, whatever it is asked.
bool samePage(const QUrl& url, const QUrl& page) {
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) ==
           page.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// The page that the view was opened on fills it, and it reaches nothing of this machine or its network but its own
// server.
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
            return request.block(!samePage(url, page_));
        }
        if (url.host() == page_.host() && port(url) == port(page_)) return;
        request.block(leadsInside(url.host()));
    }

private:
    static int port(const QUrl& url) { return url.port(url.scheme() == "https" || url.scheme() == "wss" ? 443 : 80); }

    // Each host is looked up once. The engine's own check of the address that it reaches, once it is there, stands
    // behind this one.
    bool leadsInside(const QString& host) {
        if (namesInside(host)) return true;
        const auto known = hosts_.find(host);
        if (known != hosts_.end()) return known->second;
        const QList<QHostAddress> addresses = QHostInfo::fromName(host).addresses();
        return hosts_[host] = addresses.isEmpty() || std::ranges::any_of(addresses, liesInside);
    }

    QUrl page_;
    std::map<QString, bool> hosts_;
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
    // No peer to peer traffic, which would pass the checks of addresses; a public page that reaches a private address
    // is refused by the engine too.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") +
                       " --force-webrtc-ip-handling-policy=disable_non_proxied_udp"
                       " --enable-features=BlockInsecurePrivateNetworkRequests,PrivateNetworkAccessSendPreflights,"
                       "PrivateNetworkAccessRespectPreflightResults";

    std::string name = kWebViewProgram;
    std::array<char*, 2> arguments{name.data()};
    int argument_count = 1;
    const QApplication application(argument_count, arguments.data());
    const std::unique_ptr<QWindow> host(settings.inside ? QWindow::fromWinId(*settings.inside) : nullptr);
    if (::geteuid() == 0 && !leaveRoot()) {
        std::fputs("can't leave root: the page runs without the engine's sandbox\n", stderr);
        flags += " --no-sandbox";
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);

    const QUrl address(QString::fromStdString(settings.url));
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
