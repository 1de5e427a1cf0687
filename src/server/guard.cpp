#include "server/guard.h"

#include <exception>

#include "platform/log.h"
#include "server/store.h"

namespace quorvale::server {

platform::Result<> guarded(const std::function<void()>& work) {
    try {
        work();
        return {};
    } catch (const Refusal& refusal) {
        return platform::Error{refusal.text};
    } catch (const std::exception& fault) {
        platform::logWarning("the server could not carry out a request: ", fault.what());
        return platform::Error{"The server couldn't do that. Please try again.", platform::Error::Kind::kServerFault};
    }
}

}  // namespace quorvale::server
