#include "platform/qt/inside_addresses.h"

#include <QList>
#include <QNetworkInterface>
#include <QPair>
#include <algorithm>

namespace quorvale::platform {
namespace {

using Subnet = QPair<QHostAddress, int>;

// The special-use ranges of both families, and of IPv6 all that lies outside its global unicast block. Whatever
// carries an IPv4 address inside an IPv6 one (mapped, compatible, NAT64, 6to4, Teredo) is among them.
const QList<Subnet>& specialRanges() {
    static const QList<Subnet> kRanges = [] {
        QList<Subnet> all;
        for (const char* const subnet : {"0.0.0.0/8",       "10.0.0.0/8",     "100.64.0.0/10",
                                         "127.0.0.0/8",     "169.254.0.0/16", "172.16.0.0/12",
                                         "192.0.0.0/24",    "192.0.2.0/24",   "192.31.196.0/24",
                                         "192.52.193.0/24", "192.88.99.0/24", "192.168.0.0/16",
                                         "192.175.48.0/24", "198.18.0.0/15",  "198.51.100.0/24",
                                         "203.0.113.0/24",  "224.0.0.0/3",    "::/3",
                                         "4000::/2",        "8000::/1",       "2001::/23",
                                         "2001:db8::/32",   "2002::/16",      "3fff::/20"}) {
            all.push_back(QHostAddress::parseSubnet(subnet));
        }
        return all;
    }();
    return kRanges;
}

QHostAddress plain(const QHostAddress& address) {
    bool mapped = false;
    const quint32 four = address.toIPv4Address(&mapped);
    if (mapped) return QHostAddress(four);
    QHostAddress unscoped = address;
    unscoped.setScopeId({});
    return unscoped;
}

}  // namespace

bool liesInside(const QHostAddress& address) {
    if (address.isNull()) return true;
    const QHostAddress checked = plain(address);
    if (std::ranges::any_of(specialRanges(), [&](const Subnet& range) { return checked.isInSubnet(range); })) {
        return true;
    }
    // Addresses come and go with the machine's networks, so they are read each time.
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    return std::ranges::any_of(own, [&](const QHostAddress& mine) { return plain(mine).isEqual(checked); });
}

bool namesInside(const QString& host) {
    QString name = host.toLower();
    if (name.endsWith('.')) name.chop(1);
    if (name == "localhost" || name.endsWith(".localhost")) return true;
    const QHostAddress address(name);
    return !address.isNull() && liesInside(address);
}

}  // namespace quorvale::platform
