#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/device/network.h"
#include "platform/qt/qt_socket.h"

class QNetworkAccessManager;

namespace quorvale::platform {

class Gate;

// Certificates are verified. The system's proxy is used, but never for this machine's own addresses. What a server
// named goes through the gate.
class QtNetwork : public Network, private Owner {
public:
    explicit QtNetwork(Clock& clock, SocketPulse pulse = {});
    ~QtNetwork() override;

    // The world's own servers, which an address that a server named may reach on this machine or its network.
    void setOwnServers(const std::vector<std::string>& urls);

    void fetch(const WebRequest& request, const Owner& owner,
               std::function<void(const Result<std::string>&)> reply) override;
    std::unique_ptr<Socket> openSocket(const std::string& url, Socket::Events events) override;

private:
    Clock& clock_;
    const SocketPulse pulse_;
    std::vector<std::string> own_servers_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    // Made with the first address that a server names.
    std::unique_ptr<Gate> gate_;
    std::unique_ptr<QNetworkAccessManager> gated_;
};

}  // namespace quorvale::platform
