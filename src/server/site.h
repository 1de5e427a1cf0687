#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "server/http.h"

namespace quorvale::server {

// The web endpoints that rules have put up.
class Site {
public:
    // `wildcard` is what stood in the path for the pattern's "*".
    using Page = std::function<HttpResponse(const HttpRequest& request, std::string_view wildcard)>;

    // A pattern is a path with at most one "*", which stands for anything but a "/".
    void get(std::string_view pattern, Page page);
    void post(std::string_view pattern, Page page);

    HttpResponse handle(const HttpRequest& request) const;

private:
    struct Route {
        std::string method;
        std::string pattern;
        Page page;
    };

    std::vector<Route> routes_;
};

// The decoded value of a key in an address's query; "" if it has none.
std::string queryValue(std::string_view address, std::string_view key);

}  // namespace quorvale::server
