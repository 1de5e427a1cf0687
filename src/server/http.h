#pragma once

#include <string>
#include <utility>

#include "server/guard.h"

namespace quorvale::server {

struct HttpRequest {
    std::string method = "GET";
    std::string target;  // The path and the query, still percent-encoded. It may hold a token: never log it.
    std::string body;
    std::string address;  // The peer's, without its port.
};

struct HttpStatus {
    static constexpr int kOk = 200;
    static constexpr int kBadRequest = 400;
    static constexpr int kUnauthorized = 401;
    static constexpr int kNotFound = 404;
    static constexpr int kTooLarge = 413;
    static constexpr int kTooManyRequests = 429;
    static constexpr int kUnavailable = 503;  // For now: the same request may go through later.
};

struct HttpResponse {
    int status = HttpStatus::kOk;
    std::string content_type = "text/plain; charset=utf-8";
    std::string body;

    static HttpResponse text(std::string text) { return {.body = std::move(text)}; }
    static HttpResponse of(std::string type, std::string content) {
        return {.content_type = std::move(type), .body = std::move(content)};
    }
    // The game shows `why` to the player.
    static HttpResponse refusal(int status, std::string why) { return {.status = status, .body = std::move(why)}; }
    // For work that `guarded` could not carry out: the server's fault, which may go through if tried again, or else
    // the request's.
    static HttpResponse failure(const platform::Error& error, int refusal_status = HttpStatus::kBadRequest) {
        return refusal(isServerFault(error) ? HttpStatus::kUnavailable : refusal_status, error.text);
    }
    static HttpResponse notFound() { return refusal(HttpStatus::kNotFound, "There is no such page."); }
};

}  // namespace quorvale::server
