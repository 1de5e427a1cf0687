/*
 * Bounds the processing time spent on a payer by up to three allowances at once. A Payer turns the
 * peer's address into keys, has() is asked before the work, and a Meter measures the work and
 * charges it when it is destroyed. An empty key leaves its allowance out of both the check and the
 * charge.
 */
#include "server/work_allowances.h"

#include <arpa/inet.h>

#include "server/address_block.h"

namespace quorvale::server {
namespace {

constexpr unsigned kLoopbackNet = 127;

// Loopback, also an IPv4 one mapped into IPv6.
bool isThisMachine(std::string_view address) {
    const std::string text(address);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return ntohl(v4.s_addr) >> 24 == kLoopbackNet;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) != 1) return false;
    // A mapped IPv4 address fills bytes 12 to 15, so byte 12 is its first octet.
    return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == kLoopbackNet);
}

std::chrono::nanoseconds realTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

double secondsOf(std::chrono::nanoseconds work) {
    return std::chrono::duration<double>(work).count();
}

}  // namespace

Payer::Payer(std::string_view address) {
    if (isThisMachine(address)) return;
    address_block = addressBlockOf(address);
    site_block = siteBlockOf(address);
}

// Keeps references, so both `work` and `payer` must outlive the meter.
WorkAllowances::Meter::Meter(WorkAllowances& work, platform::Duration now, const Payer& payer)
    : work_(work), now_(now), payer_(payer), started_(work.clock()) {}

WorkAllowances::Meter::~Meter() {
    work_.charge(now_, payer_, work_.clock() - started_);
}

WorkAllowances::WorkAllowances(const Limits& limits)
    : clock(realTime),
      by_player_(limits.work_by_player),
      by_address_(limits.work_by_address),
      by_site_(limits.work_by_site) {}

bool WorkAllowances::has(platform::Duration now, const Payer& payer) const {
    // One exhausted allowance is enough to refuse, and exactly zero counts as exhausted.
    return (payer.player.empty() || by_player_.leftAt(now, payer.player) > 0) &&
           (payer.address_block.empty() || by_address_.leftAt(now, payer.address_block) > 0) &&
           (payer.site_block.empty() || by_site_.leftAt(now, payer.site_block) > 0);
}

void WorkAllowances::charge(platform::Duration now, const Payer& payer, std::chrono::nanoseconds work) {
    const double seconds = secondsOf(work);
    if (!payer.player.empty()) by_player_.spend(now, payer.player, seconds);
    if (!payer.address_block.empty()) by_address_.spend(now, payer.address_block, seconds);
    if (!payer.site_block.empty()) by_site_.spend(now, payer.site_block, seconds);
}

}  // namespace quorvale::server
