#include "platform/qt/qt_network.h"

#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <algorithm>

#include "platform/qt/inside_addresses.h"
#include "platform/qt/qt_socket.h"
#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

// A request gets this long, and beyond it as long as its bytes take at the slowest pace that is waited for.
constexpr Duration kPatience = 20s;
constexpr double kSlowestBytesPerSecond = 16'000;
constexpr Duration kCheckPeriod = 1s;
constexpr int kMostRedirects = 5;
constexpr qint64 kChunkBytes = 64 << 10;
constexpr std::size_t kLongestRefusal = 300;

constexpr int kUnauthorized = 401;
constexpr int kNotFound = 404;

// Qt's own error texts are not passed on: they quote the address, which may hold a token.
const Error kUnreachable{"The server can't be reached.", Error::Kind::kUnreachable};
const Error kTooLarge{"The answer is too large."};
const Error kNotWeb{"That is not a web address."};
const Error kInside{"That address lies on this machine or its network.", Error::Kind::kUnreachable};

std::string originOf(const QUrl& url) {
    return concat(url.host().toStdString(), ':', url.port(url.scheme() == "https" ? 443 : 80));
}

// Calls back, while `context` lives, with whether an address that a server named may be fetched: at the world's own
// server, or where every address of its host lies outside this machine and its network. The lookup is Qt's, whose
// cache the request then finds.
void checkReach(const std::vector<std::string>& own_servers, const QUrl& url, QObject& context,
                std::function<void(bool)> then) {
    if (std::ranges::find(own_servers, originOf(url)) != own_servers.end()) return then(true);
    QHostInfo::lookupHost(url.host(), &context, [then = std::move(then)](const QHostInfo& found) {
        const QList<QHostAddress> addresses = found.addresses();
        then(found.error() == QHostInfo::NoError && !addresses.isEmpty() &&
             std::ranges::none_of(addresses, liesInside));
    });
}

QNetworkReply* send(QNetworkAccessManager& manager, const WebRequest& web_request) {
    QNetworkRequest request(QUrl(QString::fromStdString(web_request.url)));
    // This policy follows redirects to http(s) only, and none from https to http. An address that a server named is
    // checked again at each redirect.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, web_request.named_by_server
                                                                       ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                                       : QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMostRedirects);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!web_request.post_body) return manager.get(request);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain; charset=utf-8");
    return manager.post(request, QByteArray::fromStdString(*web_request.post_body));
}

// One request under way. It is a child of Qt's reply, and goes with it.
class Transfer : public QObject, private Owner {
public:
    using Done = Callback<const Result<std::string>&>;

    // With `own_servers`, each redirect is checked as the address that a server named.
    Transfer(Clock& clock, const Owner& network, QNetworkReply* reply, std::size_t max_bytes, Done done,
             const std::vector<std::string>* own_servers)
        : QObject(reply),
          clock_(clock),
          network_(network),
          reply_(*reply),
          max_bytes_(max_bytes),
          done_(std::move(done)),
          started_(clock.now()),
          at_(reply->url()) {
        reply->setReadBufferSize(kChunkBytes);
        if (own_servers) {
            connect(reply, &QNetworkReply::redirected, this, [this, own_servers](const QUrl& to) {
                if (to.scheme() != "https" && (to.scheme() != "http" || at_.scheme() != "http")) {
                    return finish(kUnreachable);
                }
                checkReach(*own_servers, to, *this, [this, to](bool reachable) {
                    if (finished_) return;
                    if (!reachable) return finish(kInside);
                    at_ = to;
                    Q_EMIT reply_.redirectAllowed();
                });
            });
        }
        connect(reply, &QNetworkReply::readyRead, this, [this] { read(); });
        connect(reply, &QNetworkReply::finished, this, [this] {
            if (read()) finish(outcome());
        });
        clock.every(*this, kCheckPeriod, [this] {
            if (!done_.alive() || overdue()) finish(kUnreachable);
        });
    }

private:
    // False if that ended the transfer.
    bool read() {
        for (QByteArray chunk; !(chunk = reply_.read(kChunkBytes)).isEmpty();) {
            body_.append(chunk.constData(), chunk.size());
            if (body_.size() > max_bytes_) {
                finish(kTooLarge);
                return false;
            }
        }
        return true;
    }

    bool overdue() const {
        return clock_.now() - started_ > kPatience + fromSeconds(body_.size() / kSlowestBytesPerSecond);
    }

    Result<std::string> outcome() {
        const int status = reply_.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status / 100 == 2 && reply_.error() == QNetworkReply::NoError) return std::move(body_);
        if (status < 400) return kUnreachable;

        const bool plain = reply_.rawHeader("Content-Type").startsWith("text/plain") && !body_.empty();
        return Error{plain ? firstCharacters(body_, kLongestRefusal) : concat("The server answered ", status, '.'),
                     status == kUnauthorized ? Error::Kind::kBadToken
                     : status == kNotFound   ? Error::Kind::kNotFound
                                             : Error::Kind::kFailed};
    }

    void finish(Result<std::string> result) {
        finished_ = true;
        retire();
        reply_.disconnect(this);
        reply_.abort();
        reply_.deleteLater();
        clock_.post(network_, [done = done_, result = std::move(result)] { done(result); });
    }

    Clock& clock_;
    const Owner& network_;
    QNetworkReply& reply_;
    std::size_t max_bytes_;
    Done done_;
    Duration started_;
    QUrl at_;
    bool finished_ = false;
    std::string body_;
};

}  // namespace

QtNetwork::QtNetwork(Clock& clock, SocketPulse pulse)
    : clock_(clock), pulse_(pulse), lookups_(std::make_unique<QObject>()) {}

QtNetwork::~QtNetwork() = default;

void QtNetwork::setOwnServers(const std::vector<std::string>& urls) {
    own_servers_.clear();
    for (const std::string& url : urls) own_servers_.push_back(originOf(QUrl(QString::fromStdString(url))));
}

void QtNetwork::fetch(const WebRequest& request, const Owner& owner,
                      std::function<void(const Result<std::string>&)> reply) {
    // Posted, so that setting up Qt's networking doesn't hold up the caller's frame.
    clock_.post(*this, [this, request, done = Transfer::Done(owner, std::move(reply))] {
        if (!isWebUrl(request.url)) return done(kNotWeb);
        if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
        if (!request.named_by_server) {
            new Transfer(clock_, *this, send(*manager_, request), request.max_bytes, done, nullptr);
            return;
        }
        checkReach(own_servers_, QUrl(QString::fromStdString(request.url)), *lookups_,
                   [this, request, done](bool reachable) {
                       if (!reachable) return clock_.post(*this, [done] { done(kInside); });
                       new Transfer(clock_, *this, send(*manager_, request), request.max_bytes, done, &own_servers_);
                   });
    });
}

std::unique_ptr<Socket> QtNetwork::openSocket(const std::string& url, Socket::Events events) {
    return openQtSocket(clock_, url, std::move(events), pulse_);
}

}  // namespace quorvale::platform
