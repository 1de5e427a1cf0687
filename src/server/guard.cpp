/*
 * Runs work under a catch and turns its exceptions into error texts, one of them fixed to mark a
 * fault of the server.
 */
#include "server/guard.h"

#include <exception>

#include "platform/log.h"
#include "server/store.h"

namespace quorvale::server {
namespace {

// isServerFault goes by this text alone, so no Refusal may use the same words.
constexpr std::string_view kFault = "The server couldn't do that. Please try again.";

}  // namespace

platform::Result<> guarded(const std::function<void()>& work) {
    try {
        work();
        return {};
    } catch (const Refusal& refusal) {
        return platform::Error{refusal.text};
    } catch (const std::exception& fault) {
        platform::logWarning("the server could not carry out a request: ", fault.what());
        return platform::Error{std::string(kFault)};
    }
}

bool isServerFault(const platform::Error& error) {
    return error.text == kFault;
}

}  // namespace quorvale::server
