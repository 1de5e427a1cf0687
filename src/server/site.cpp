/*
 * Routes a request to the first page, in the order of registration, whose pattern and method both
 * fit, and answers not found if there is none. Patterns are compared with the path as it was sent,
 * without its query and not decoded.
 */
#include "server/site.h"

#include <optional>

#include "platform/string_tools.h"
#include "server/guard.h"

namespace quorvale::server {
namespace {

std::optional<std::string_view> match(std::string_view pattern, std::string_view path) {
    const std::size_t star = pattern.find('*');
    // Without a star, a match gives an empty wildcard, which still differs from no match.
    if (star == pattern.npos) return pattern == path ? std::make_optional<std::string_view>() : std::nullopt;
    if (path.size() < pattern.size() || !path.starts_with(pattern.substr(0, star)) ||
        !path.ends_with(pattern.substr(star + 1))) {
        return std::nullopt;
    }
    const std::string_view wildcard = path.substr(star, path.size() - pattern.size() + 1);
    if (platform::contains(wildcard, "/")) return std::nullopt;
    return wildcard;
}

}  // namespace

void Site::get(std::string_view pattern, Page page) {
    routes_.push_back({"GET", std::string(pattern), std::move(page)});
}

void Site::post(std::string_view pattern, Page page) {
    routes_.push_back({"POST", std::string(pattern), std::move(page)});
}

HttpResponse Site::handle(const HttpRequest& request) const {
    const std::string_view path = std::string_view(request.target).substr(0, request.target.find('?'));
    for (const Route& route : routes_) {
        const auto wildcard = match(route.pattern, path);
        if (!wildcard || route.method != request.method) continue;
        HttpResponse response;
        const auto served = guarded([&] { response = route.page(request, *wildcard); });
        return served ? response : HttpResponse::failure(served.error());
    }
    return HttpResponse::notFound();
}

std::string queryValue(std::string_view address, std::string_view key) {
    const std::size_t query = address.find('?');
    if (query == address.npos) return "";
    const std::string prefix = platform::concat(key, '=');
    // Splits before decoding, so that an encoded "&" stays within its value. The first of repeated
    // keys wins.
    for (const std::string& pair : platform::split(address.substr(query + 1), '&')) {
        if (pair.starts_with(prefix)) return platform::percentDecode(pair.substr(prefix.size()));
    }
    return "";
}

}  // namespace quorvale::server
