#pragma once

#include <functional>

#include "platform/result.h"

namespace quorvale::server {

// Runs `work`, and turns what it throws into an error that is fit for a player: a Refusal's own text, or a general
// one for any other fault, which is logged.
platform::Result<> guarded(const std::function<void()>& work);

}  // namespace quorvale::server
