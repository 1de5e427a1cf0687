#include "platform/qt/qt_network.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>

#include "platform/qt/gate.h"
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

// Every request through the gate. Qt can't hand a proxy an IPv6 address as a name, so an address is handed over as
// one, which Qt then needs no lookup for.
class ThroughGate : public QNetworkProxyFactory {
public:
    explicit ThroughGate(QNetworkProxy gate) : gate_(std::move(gate)) {}

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        QNetworkProxy proxy = gate_;
        if (!QHostAddress(query.peerHostName()).isNull()) {
            proxy.setCapabilities(proxy.capabilities() & ~QNetworkProxy::HostNameLookupCapability);
        }
        return {proxy};
    }

private:
    QNetworkProxy gate_;
};

QNetworkReply* send(QNetworkAccessManager& manager, const WebRequest& web_request) {
    QNetworkRequest request(QUrl(QString::fromStdString(web_request.url)));
    // This policy follows redirects to http(s) only, and none from https to http. Where the gate stands, it decides on
    // each of them as on the first address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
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

    // With a gate, a failure that follows one of its refusals is explained by it.
    Transfer(Clock& clock, const Owner& network, QNetworkReply* reply, std::size_t max_bytes, Done done,
             const Gate* gate)
        : QObject(reply),
          clock_(clock),
          network_(network),
          reply_(*reply),
          max_bytes_(max_bytes),
          done_(std::move(done)),
          started_(clock.now()),
          gate_(gate),
          refusals_(gate ? gate->refusals() : 0) {
        reply->setReadBufferSize(kChunkBytes);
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
        if (status < 400) return gate_ && gate_->refusals() != refusals_ ? kInside : kUnreachable;

        const bool plain = reply_.rawHeader("Content-Type").startsWith("text/plain") && !body_.empty();
        return Error{plain ? firstCharacters(body_, kLongestRefusal) : concat("The server answered ", status, '.'),
                     status == kUnauthorized ? Error::Kind::kBadToken
                     : status == kNotFound   ? Error::Kind::kNotFound
                                             : Error::Kind::kFailed};
    }

    void finish(Result<std::string> result) {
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
    const Gate* gate_;
    std::size_t refusals_;
    std::string body_;
};

}  // namespace

QtNetwork::QtNetwork(Clock& clock, SocketPulse pulse) : clock_(clock), pulse_(pulse) {}

QtNetwork::~QtNetwork() = default;

void QtNetwork::setOwnServers(const std::vector<std::string>& urls) {
    own_servers_ = urls;
    if (gate_) gate_->setOwnServers(own_servers_);
}

void QtNetwork::fetch(const WebRequest& request, const Owner& owner,
                      std::function<void(const Result<std::string>&)> reply) {
    // Posted, so that setting up Qt's networking doesn't hold up the caller's frame.
    clock_.post(*this, [this, request, done = Transfer::Done(owner, std::move(reply))] {
        if (!isWebUrl(request.url)) return done(kNotWeb);
        if (!request.named_by_server) {
            if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
            new Transfer(clock_, *this, send(*manager_, request), request.max_bytes, done, nullptr);
            return;
        }
        if (!gated_) {
            gate_ = std::make_unique<Gate>(own_servers_);
            gated_ = std::make_unique<QNetworkAccessManager>();
            gated_->setProxyFactory(new ThroughGate(gate_->proxy()));
        }
        if (gate_->refusesByName(QUrl(QString::fromStdString(request.url)))) return done(kInside);
        new Transfer(clock_, *this, send(*gated_, request), request.max_bytes, done, gate_.get());
    });
}

std::unique_ptr<Socket> QtNetwork::openSocket(const std::string& url, Socket::Events events) {
    return openQtSocket(clock_, url, std::move(events), pulse_);
}

}  // namespace quorvale::platform
