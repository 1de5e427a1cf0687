#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "common/ids.h"
#include "platform/clock.h"
#include "server/allowance.h"
#include "server/settings.h"

namespace quorvale::server {

// Whom the server's work on a request is charged to.
struct Payer {
    // `address` is that of the peer.
    explicit Payer(std::string_view address);

    PlayerId player;  // "" before the sign-in.
    // By addressBlockOf and siteBlockOf; both "" for a program on the server's own machine, which speaks for many and
    // is bounded by its players alone.
    std::string address_block;
    std::string site_block;
};

// The server's own time that each player, address or IPv6 /64, and IPv6 /48 may still take, whatever they ask for
// and through whichever connection. A request is served while its payer has some left, and is then charged what it
// took: so one request may overdraw, and the next waits until the allowance has come back above zero.
class WorkAllowances {
public:
    // The time that the server's one thread has gone on working; real time unless a test gives its own.
    using Clock = std::function<std::chrono::nanoseconds()>;

    // Charges the time from its making to its end, and so also work that ends with an exception.
    class Meter {
    public:
        Meter(WorkAllowances& work, platform::Duration now, const Payer& payer);
        Meter(const Meter&) = delete;
        Meter& operator=(const Meter&) = delete;
        ~Meter();

    private:
        WorkAllowances& work_;
        platform::Duration now_;
        const Payer& payer_;  // Read at the end, so that a sign-in pays for itself.
        std::chrono::nanoseconds started_;
    };

    explicit WorkAllowances(const Limits& limits);

    // Whether a request of the payer may be served at `now` of the world's clock.
    bool has(platform::Duration now, const Payer& payer) const;

    Clock clock;

private:
    void charge(platform::Duration now, const Payer& payer, std::chrono::nanoseconds work);

    Allowances by_player_;
    Allowances by_address_;
    Allowances by_site_;
};

}  // namespace quorvale::server
