#pragma once

#include <string_view>

// The web endpoints behind Backend, Social and Cloud, spelled once for both ends.
namespace quorvale::platform::web_path {

inline constexpr std::string_view kSocket = "/ws";

inline constexpr std::string_view kLogIn = "/login";
inline constexpr std::string_view kProfile = "/me";

inline constexpr std::string_view kLongLink = "/link";
inline constexpr std::string_view kShortLinks = "/l/";
inline constexpr std::string_view kShorten = "/links/shorten";
inline constexpr std::string_view kResolve = "/links/resolve";
// Of the query of those two.
inline constexpr std::string_view kApiKey = "key";

// Of a long link's query.
inline constexpr std::string_view kTitleKey = "title";
inline constexpr std::string_view kDescriptionKey = "description";
inline constexpr std::string_view kInvitationKey = "invitation";

// What follows the host of an address: the path and the query.
constexpr std::string_view targetOf(std::string_view url) {
    constexpr std::string_view kBeforeHost = "://";
    const std::size_t scheme_end = url.find(kBeforeHost);
    if (scheme_end == url.npos) return {};
    const std::size_t path = url.find('/', scheme_end + kBeforeHost.size());
    return path == url.npos ? "/" : url.substr(path);
}

}  // namespace quorvale::platform::web_path
