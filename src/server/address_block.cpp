/*
 * Reduces an address to the text of its block, so that addresses of one block give equal keys.
 * Both block functions share blockOf() and differ only in how many leading bytes they keep.
 */
#include "server/address_block.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

#include "platform/string_tools.h"

namespace quorvale::server {
namespace {

// The IPv6 address with all but its first `prefix_bytes` cleared, followed by its length in bits.
std::string blockOf(std::string_view address, std::size_t prefix_bytes) {
    const std::string text(address);
    in6_addr bytes{};
    // A plain IPv4 address fails to parse here as well, and so stands for itself.
    if (inet_pton(AF_INET6, text.c_str(), &bytes) != 1) return text;
    std::array<char, INET6_ADDRSTRLEN> shown{};
    // Must come before the clearing: the IPv4 address sits in the last four bytes, and without
    // them all mapped addresses would fall into one block.
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) {
        return inet_ntop(AF_INET, &bytes.s6_addr[12], shown.data(), shown.size()) ? shown.data() : text;
    }
    // Keeping 8 bytes clears bytes 8 to 15 and ends the text in "/64"; keeping 6 gives "/48".
    std::fill(std::begin(bytes.s6_addr) + static_cast<std::ptrdiff_t>(prefix_bytes), std::end(bytes.s6_addr), 0);
    if (!inet_ntop(AF_INET6, &bytes, shown.data(), shown.size())) return text;
    return platform::concat(shown.data(), '/', prefix_bytes * 8);
}

}  // namespace

std::string addressBlockOf(std::string_view address) {
    return blockOf(address, 8);
}

std::string siteBlockOf(std::string_view address) {
    return blockOf(address, 6);
}

bool isIPv4(std::string_view address) {
    const std::string text(address);
    in_addr four{};
    in6_addr six{};
    return inet_pton(AF_INET, text.c_str(), &four) == 1 ||
           (inet_pton(AF_INET6, text.c_str(), &six) == 1 && IN6_IS_ADDR_V4MAPPED(&six));
}

}  // namespace quorvale::server
