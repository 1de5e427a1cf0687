/*
 * Runs a SOCKS5 proxy on this machine's loopback that connects its clients to outside hosts and to
 * the listed own servers, and refuses what leads inside. Each accepted connection gets a Passage,
 * which moves through its states as bytes and signals arrive: it reads the greeting and the
 * request, decides by name and then by address, connects, and from then on copies bytes both ways.
 * A Passage is a child of the Gate and deletes itself when its connection has ended. The decision
 * is made once, before the host is contacted, so the copying checks nothing more.
 */
#include "platform/qt/gate.h"

#include <QHostInfo>
#include <QTcpSocket>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <initializer_list>

#include "platform/qt/inside_addresses.h"

namespace quorvale::platform {
namespace {

constexpr char kVersion = 5;
constexpr char kNoAuthentication = 0;
constexpr char kNoAcceptableMethod = char(0xff);
constexpr char kConnect = 1;
constexpr char kIPv4 = 1;
constexpr char kDomainName = 3;
constexpr char kIPv6 = 4;

enum class Reply : char {
    kSucceeded = 0,
    kFailed = 1,
    kNotAllowed = 2,
    kHostUnreachable = 4,
    kConnectionRefused = 5,
    kCommandNotSupported = 7,
    kAddressTypeNotSupported = 8,
};

// A request is a few hundred bytes at most; a peer that sends more before it is answered is not speaking SOCKS.
constexpr qsizetype kLongestRequest = 600;
// What one side may leave unread on the other before the gate stops reading it.
constexpr qint64 kMostUnwritten = 256 << 10;
// Also the read buffer of both sockets. As pass adds one chunk at a time while less than 256 KiB
// waits, it leaves under 320 KiB unwritten.
constexpr qint64 kChunk = 64 << 10;

int defaultPort(const QUrl& url) {
    // The url's own port wins: https without one gives 443, and ws with port 8080 gives 8080.
    return url.port(url.scheme() == "https" || url.scheme() == "wss" ? 443 : 80);
}

// Brackets and a final dot don't make another host.
QString comparable(QString host) {
    host = host.toLower();
    if (host.startsWith('[') && host.endsWith(']')) host = host.mid(1, host.size() - 2);
    if (host.endsWith('.')) host.chop(1);
    const QHostAddress address(host);
    return address.isNull() ? host : address.toString();
}

}  // namespace

// One connection through the gate: the greeting, the request, the decision, and then the bytes both ways.
class Gate::Passage : public QObject {
public:
    Passage(Gate& gate, QTcpSocket* client) : QObject(&gate), gate_(gate), client_(*client) {
        // The passage takes the client over from the server, so the two are freed together.
        client->setParent(this);
        client->setReadBufferSize(kChunk);
        upstream_.setReadBufferSize(kChunk);
        connect(client, &QTcpSocket::readyRead, this, [this] { step(); });
        connect(client, &QTcpSocket::bytesWritten, this, [this] { pass(upstream_, client_); });
        connect(client, &QTcpSocket::disconnected, this, [this] { end(upstream_); });
        connect(client, &QTcpSocket::errorOccurred, this, [this] { end(upstream_); });
        connect(&upstream_, &QTcpSocket::connected, this, [this] { opened(); });
        connect(&upstream_, &QTcpSocket::readyRead, this, [this] { pass(upstream_, client_); });
        connect(&upstream_, &QTcpSocket::bytesWritten, this, [this] { pass(client_, upstream_); });
        connect(&upstream_, &QTcpSocket::disconnected, this, [this] { end(client_); });
        connect(&upstream_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            // The socket takes a new address only once it is out of its own signal.
            if (state_ != State::kConnecting) return end(client_);
            QMetaObject::invokeMethod(
                this, [this, error] { tryNext(error); }, Qt::QueuedConnection);
        });
        // The client may have sent bytes before readyRead was connected; no signal would tell of
        // those.
        step();
    }

    // Sockets can still signal while they are being destroyed, and the handlers would then reach a
    // passage that is half gone.
    ~Passage() override {
        upstream_.disconnect(this);
        client_.disconnect(this);
    }

private:
    enum class State { kGreeting, kRequest, kDeciding, kConnecting, kOpen, kEnded };

    void step() {
        if (state_ == State::kOpen) return pass(client_, upstream_);
        if (state_ != State::kGreeting && state_ != State::kRequest) return;
        // A greeting takes at most 2 + 255 bytes and a request 4 + 1 + 255 + 2, together 519, so
        // both fit even if they arrive at once. What comes during the decision stays in the
        // socket's buffer.
        if (unread_.size() < kLongestRequest) unread_ += client_.read(kLongestRequest - unread_.size());
        if (state_ == State::kGreeting) greet();
        if (state_ == State::kRequest) request();
        if ((state_ == State::kGreeting || state_ == State::kRequest) && unread_.size() >= kLongestRequest) quit();
    }

    void greet() {
        if (unread_.size() < 2) return;
        if (unread_[0] != kVersion) return quit();
        const qsizetype length = 2 + static_cast<unsigned char>(unread_[1]);
        if (unread_.size() < length) return;
        const bool plain = unread_.mid(2, length - 2).contains(kNoAuthentication);
        unread_.remove(0, length);
        send({kVersion, plain ? kNoAuthentication : kNoAcceptableMethod});
        if (!plain) return quit();
        state_ = State::kRequest;
    }

    void request() {
        if (unread_.size() < 5) return;
        if (unread_[0] != kVersion) return quit();
        const char type = unread_[3];
        const qsizetype address_length = type == kIPv4         ? 4
                                         : type == kIPv6       ? 16
                                         : type == kDomainName ? 1 + static_cast<unsigned char>(unread_[4])
                                                               : -1;
        if (address_length < 0) return refuse(Reply::kAddressTypeNotSupported);
        // Four bytes of header, the address, two of port: a name of 11 characters makes 4 + 12 + 2
        // = 18.
        const qsizetype length = 4 + address_length + 2;
        if (unread_.size() < length) return;
        if (unread_[1] != kConnect) return refuse(Reply::kCommandNotSupported);

        const QByteArray address = unread_.mid(4, address_length);
        if (type == kIPv4) {
            host_ = QHostAddress(qFromBigEndian<quint32>(address.constData())).toString();
        } else if (type == kIPv6) {
            host_ = QHostAddress(reinterpret_cast<const quint8*>(address.constData())).toString();
        } else {
            host_ = QString::fromUtf8(address.mid(1));
        }
        // The high byte comes first: 1 and 187 make 443.
        port_ = qFromBigEndian<quint16>(unread_.constData() + length - 2);
        unread_.remove(0, length);
        state_ = State::kDeciding;
        decide();
    }

    void decide() {
        // An own server may lie inside, so it is exempt from the checks by name and by address;
        // its port must match as well.
        own_ = gate_.isOwn(host_, port_);
        const QString host = comparable(host_);
        if (!own_ && namesInside(host)) return refuse(Reply::kNotAllowed);
        if (const QHostAddress literal(host); !literal.isNull()) return reach({literal});
        QHostInfo::lookupHost(host, this, [this](const QHostInfo& found) {
            if (state_ != State::kDeciding) return;
            if (found.error() != QHostInfo::NoError || found.addresses().isEmpty()) {
                return refuse(Reply::kHostUnreachable);
            }
            reach(found.addresses());
        });
    }

    // Every address of a host is checked, so that a name can't lead inside by one of them.
    void reach(const QList<QHostAddress>& addresses) {
        if (!own_ && std::ranges::any_of(addresses, liesInside)) return refuse(Reply::kNotAllowed);
        // The connection goes to these checked addresses and not to the name, as a second lookup
        // might answer differently.
        addresses_ = addresses;
        state_ = State::kConnecting;
        tryNext(QAbstractSocket::HostNotFoundError);
    }

    void tryNext(QAbstractSocket::SocketError last) {
        if (state_ != State::kConnecting) return;
        // Out of addresses: the last failure chooses the answer.
        if (addresses_.isEmpty()) {
            return refuse(last == QAbstractSocket::ConnectionRefusedError ? Reply::kConnectionRefused
                                                                          : Reply::kHostUnreachable);
        }
        upstream_.abort();
        upstream_.connectToHost(addresses_.takeFirst(), port_);
    }

    void opened() {
        state_ = State::kOpen;
        // The reply has to reach the client before any of the host's bytes, and unread_ goes to
        // the host before what the client sent later.
        answer(Reply::kSucceeded);
        if (!unread_.isEmpty()) upstream_.write(std::exchange(unread_, {}));
        pass(client_, upstream_);
        pass(upstream_, client_);
    }

    // The address that it is bound to is of no use to a client of this machine's loopback, and is left empty.
    void answer(Reply reply) { send({kVersion, static_cast<char>(reply), 0, kIPv4, 0, 0, 0, 0, 0, 0}); }

    void send(std::initializer_list<char> bytes) {
        if (client_.isOpen()) client_.write(std::data(bytes), std::ssize(bytes));
    }

    void refuse(Reply reply) {
        if (reply == Reply::kNotAllowed) ++gate_.refusals_;
        answer(reply);
        quit();
    }

    // Called when bytes arrive and again when earlier ones have been written, so a full receiver
    // holds the sender up only until it drains.
    void pass(QTcpSocket& from, QTcpSocket& to) {
        if (state_ != State::kOpen || !to.isOpen()) return;
        while (to.bytesToWrite() < kMostUnwritten && from.bytesAvailable() > 0) to.write(from.read(kChunk));
    }

    // What is still on its way to `other` goes first.
    void end(QTcpSocket& other) {
        if (state_ == State::kEnded) return;
        QTcpSocket& from = &other == &client_ ? upstream_ : client_;
        if (state_ == State::kOpen && other.isOpen() && from.bytesAvailable() > 0) other.write(from.readAll());
        // The client is closed gently even before the passage is open, so that a refusal written
        // to it can still arrive; a host not yet connected is aborted.
        const bool open = state_ == State::kOpen || &other == &client_;
        state_ = State::kEnded;
        upstream_.disconnect(this);
        client_.disconnect(this);
        if (open) {
            other.disconnectFromHost();
        } else {
            other.abort();
        }
        // A socket that is already unconnected won't signal its end again, so waiting for that
        // would keep the passage as long as the gate.
        if (other.state() == QAbstractSocket::UnconnectedState) return deleteLater();
        connect(&other, &QTcpSocket::disconnected, this, &QObject::deleteLater);
        connect(&other, &QTcpSocket::errorOccurred, this, &QObject::deleteLater);
    }

    // Ends the client's connection once what was written to it has gone.
    void quit() { end(client_); }

    Gate& gate_;
    QTcpSocket& client_;
    QTcpSocket upstream_{this};
    State state_ = State::kGreeting;
    // Read from the client but not used yet; after the request it may hold data for the host.
    QByteArray unread_;
    QString host_;
    quint16 port_ = 0;
    bool own_ = false;
    QList<QHostAddress> addresses_;
};

Gate::Gate(const std::vector<std::string>& own_servers) {
    setOwnServers(own_servers);
    // Otherwise the server would go through the application's proxy, if one is set.
    server_.setProxy(QNetworkProxy::NoProxy);
    // No port is given, so the system picks a free one, which proxy reports.
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* const client = server_.nextPendingConnection()) new Passage(*this, client);
    });
}

Gate::~Gate() = default;

// Replaces the whole list. Passages that have already decided keep their decision.
void Gate::setOwnServers(const std::vector<std::string>& urls) {
    own_servers_.clear();
    for (const std::string& url : urls) {
        const QUrl parsed(QString::fromStdString(url));
        if (!parsed.host().isEmpty()) own_servers_.push_back({comparable(parsed.host()), defaultPort(parsed)});
    }
}

QNetworkProxy Gate::proxy() const {
    return {QNetworkProxy::Socks5Proxy, QHostAddress(QHostAddress::LocalHost).toString(), server_.serverPort()};
}

bool Gate::refusesByName(const QUrl& url) const {
    // Judges by the name alone, without a lookup, so false doesn't mean that decide will let the
    // host through.
    return !isOwn(url.host(), defaultPort(url)) && namesInside(comparable(url.host()));
}

bool Gate::isOwn(const QString& host, int port) const {
    const QString name = comparable(host);
    return std::ranges::any_of(own_servers_,
                               [&](const Origin& origin) { return origin.host == name && origin.port == port; });
}

}  // namespace quorvale::platform
