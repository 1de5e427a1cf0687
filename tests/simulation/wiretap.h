#pragma once

#include <memory>
#include <string>

#include "simulation/audit.h"
#include "simulation/traffic.h"
#include "support/loopback_network.h"

namespace quorvale::test {

// A loopback network that shows the audit every frame, and has it watch while the server handles one.
class Wiretap : public LoopbackNetwork {
public:
    // With `traffic`, the messages are noted there too.
    Wiretap(TestServer& server, Audit& audit, Traffic* traffic, platform::Duration delay);

    std::unique_ptr<platform::Socket> openSocket(const std::string& url, platform::Socket::Events events) override;

private:
    class Tap;

    platform::Clock& clock_;
    Audit& audit_;
    Traffic* traffic_;
};

}  // namespace quorvale::test
