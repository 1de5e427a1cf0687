#pragma once

#include <functional>
#include <string_view>

#include "platform/result.h"

namespace quorvale::server {

// Runs `work`, and turns what it throws into an error that is fit for a player: a Refusal's own text, or a general
// one for any other fault, which is logged.
platform::Result<> guarded(const std::function<void()>& work);

// Whether an error of `guarded` is the server's, not the request's, so that the same request may go through later.
bool isServerFault(const platform::Error& error);

}  // namespace quorvale::server
