#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace quorvale::server {

// Counts the open connections, in all and by address. It must outlive its tickets.
class ConnectionCount {
public:
    // A connection's place, given back when the last copy goes.
    using Ticket = std::shared_ptr<const void>;

    explicit ConnectionCount(std::size_t most) : most_(most) {}

    // Null if there is no place left.
    Ticket admit(const std::string& address, std::size_t most_for_address);

    // From any thread.
    std::size_t open() const { return open_; }

private:
    std::size_t most_;
    std::atomic<std::size_t> open_ = 0;
    std::map<std::string, std::size_t> open_by_address_;
};

}  // namespace quorvale::server
