#pragma once

#include <memory>
#include <string>

#include "platform/device/network.h"
#include "platform/signal.h"
#include "support/test_server.h"

namespace quorvale::test {

// One device's network, on which every address leads to the test's server. It runs on that server's clock, and goes
// on working after a restart.
class LoopbackNetwork : public platform::Network {
public:
    explicit LoopbackNetwork(TestServer& server, std::string address = "127.0.0.1")
        : server_(server), address_(std::move(address)) {}

    void fetch(const platform::WebRequest& request, const platform::Owner& owner,
               std::function<void(const platform::Result<std::string>&)> reply) override;
    std::unique_ptr<platform::Socket> openSocket(const std::string& url, platform::Socket::Events events) override;

    // As when the cable is pulled: what is under way is lost, and both ends notice.
    void dropSockets() { dropped_.emit(); }

    // Each way.
    platform::Duration latency{};
    // While false, requests fail and new sockets don't open.
    bool reachable = true;

private:
    class Pipe;

    TestServer& server_;
    std::string address_;
    platform::Owner requests_;
    platform::Signal<> dropped_;
};

}  // namespace quorvale::test
