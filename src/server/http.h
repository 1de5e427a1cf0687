#pragma once

#include <string>

namespace quorvale::server {

struct HttpRequest {
    std::string method = "GET";
    std::string target;  // The path and the query, still percent-encoded. It may hold a token: never log it.
    std::string body;
    std::string address;  // The peer's, without its port.
};

struct HttpResponse {
    int status = 200;
    std::string content_type = "text/plain; charset=utf-8";
    std::string body;
};

}  // namespace quorvale::server
