#include "platform/qt/inside_addresses.h"

#include <QList>
#include <QPair>
#include <algorithm>

namespace quorvale::platform {

bool liesInside(const QHostAddress& address) {
    static const QList<QPair<QHostAddress, int>> kSubnets = [] {
        QList<QPair<QHostAddress, int>> all;
        for (const char* const subnet :
             {"0.0.0.0/8", "10.0.0.0/8", "100.64.0.0/10", "127.0.0.0/8", "169.254.0.0/16", "172.16.0.0/12",
              "192.168.0.0/16", "224.0.0.0/3", "::/96", "fc00::/7", "fe80::/10", "fec0::/10", "ff00::/8"}) {
            all.push_back(QHostAddress::parseSubnet(subnet));
        }
        return all;
    }();
    bool mapped = false;
    const quint32 four = address.toIPv4Address(&mapped);
    const QHostAddress plain = mapped ? QHostAddress(four) : address;
    return std::ranges::any_of(kSubnets, [&](const auto& subnet) { return plain.isInSubnet(subnet); });
}

bool namesInside(const QString& host) {
    const QString name = host.toLower();
    if (name == "localhost" || name.endsWith(".localhost") || name == "localhost.") return true;
    const QHostAddress address(name);
    return !address.isNull() && liesInside(address);
}

}  // namespace quorvale::platform
