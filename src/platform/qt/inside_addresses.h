#pragma once

#include <QHostAddress>
#include <QString>

// What a page or a picture that a server names must not reach: this machine and its network.
namespace quorvale::platform {

// This machine's own addresses, and every special-use one of IPv4 and IPv6: unspecified, loopback, private, shared,
// link-local, documentation, benchmarking, multicast and reserved, IPv4 inside IPv6 included.
bool liesInside(const QHostAddress& address);

// A host that names this machine by its name, or spells an address that lies inside. A host name that leads there
// is known only once it is looked up.
bool namesInside(const QString& host);

}  // namespace quorvale::platform
