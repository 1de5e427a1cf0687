#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/device/network.h"
#include "platform/qt/qt_socket.h"

class QNetworkAccessManager;

namespace quorvale::platform {

// Certificates are verified. The system's proxy is used, but never for this machine's own addresses.
class QtNetwork : public Network, private Owner {
public:
    explicit QtNetwork(Clock& clock, SocketPulse pulse = {});
    ~QtNetwork() override;

    void fetch(const WebRequest& request, const Owner& owner,
               std::function<void(const Result<std::string>&)> reply) override;
    std::unique_ptr<Socket> openSocket(const std::string& url, Socket::Events events) override;

private:
    Clock& clock_;
    const SocketPulse pulse_;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace quorvale::platform
