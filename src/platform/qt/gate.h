#pragma once

#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <string>
#include <vector>

// The one way by which what a server names, a page of the web view, a picture or a tune, reaches the network.
namespace quorvale::platform {

// A SOCKS5 proxy on loopback. For each connection that it is asked for, it looks the host up itself, decides, and
// connects to the very address that it checked: nothing can rebind a name in between, and a redirect, a beacon or a
// socket is only one more connection that it decides on. It reaches this machine or its network only at its own
// servers, and elsewhere only a host all of whose addresses lie outside.
class Gate : public QObject {
public:
    // As URLs; only their host and port count.
    explicit Gate(const std::vector<std::string>& own_servers = {});
    ~Gate() override;

    void setOwnServers(const std::vector<std::string>& urls);

    // What to connect through; it listens from the moment it is made.
    QNetworkProxy proxy() const;
    quint16 port() const { return server_.serverPort(); }

    // Whether it would refuse that address by its host alone, before any lookup.
    bool refusesByName(const QUrl& url) const;

    // The connections that it refused, for whoever made the request to explain why it failed.
    std::size_t refusals() const { return refusals_; }

private:
    class Passage;
    struct Origin {
        QString host;
        int port;
    };

    bool isOwn(const QString& host, int port) const;

    QTcpServer server_;
    std::vector<Origin> own_servers_;
    std::size_t refusals_ = 0;
};

}  // namespace quorvale::platform
