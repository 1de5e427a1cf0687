#pragma once

#include <string>
#include <string_view>

namespace quorvale::server {

// What to count a caller's requests by: the addresses that one host may well hold all of. That is the /64 of an IPv6
// address, which a provider gives a household or a server whole, and an IPv4 address by itself, also when it comes
// mapped into IPv6. Text that is no address stands for itself.
std::string addressBlockOf(std::string_view address);

// The same for the addresses that one site may hold: the /48 of an IPv6 address, which holds 65,536 blocks of
// addressBlockOf. Any other address counts as addressBlockOf counts it.
std::string siteBlockOf(std::string_view address);

// An IPv4 address, also when it comes mapped into IPv6: one that a school's or a carrier's many may share.
bool isIPv4(std::string_view address);

}  // namespace quorvale::server
