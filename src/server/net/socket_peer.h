#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/net/caller.h"

namespace quorvale::server {

using RawRequest = boost::beast::http::request<boost::beast::http::string_body>;

// Accepts the upgrade, and makes the caller a peer of the gateway until either side closes.
void serveWebSocket(HostParts host, Caller caller, const RawRequest& upgrade);

}  // namespace quorvale::server
