#include "server/address_block.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

#include "platform/string_tools.h"

namespace quorvale::server {

std::string addressBlockOf(std::string_view address) {
    const std::string text(address);
    in6_addr bytes{};
    if (inet_pton(AF_INET6, text.c_str(), &bytes) != 1) return text;
    std::array<char, INET6_ADDRSTRLEN> shown{};
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) {
        return inet_ntop(AF_INET, &bytes.s6_addr[12], shown.data(), shown.size()) ? shown.data() : text;
    }
    std::fill(std::begin(bytes.s6_addr) + 8, std::end(bytes.s6_addr), 0);
    if (!inet_ntop(AF_INET6, &bytes, shown.data(), shown.size())) return text;
    return platform::concat(shown.data(), "/64");
}

}  // namespace quorvale::server
