/*
 * Passes refreshes on to the record loader and words the tries that are left.
 */
#include "shell/records.h"

#include <algorithm>

#include "common/event_tries.h"
#include "platform/string_tools.h"
#include "shell/shell.h"

namespace quorvale {

void Records::refreshRecords() {
    hub_.shell().record_loader.refreshRecords();
}

void Records::refreshVault(platform::Callback<> done) {
    hub_.shell().record_loader.refreshVault(std::move(done));
}

const platform::Vault& Records::vault() const {
    return hub_.net.second_client.vault();
}

std::string Records::triesText() const {
    if (unlimited_tries) return "Infinite Tries";
    // A missing count is taken as 0, and the clamp keeps the subtraction from overflowing. More
    // used than kEventTries gives a negative number.
    const std::int64_t used = std::clamp<std::int64_t>(player_record.used_tries.value_or(0), INT32_MIN, INT32_MAX);
    return platform::concat(kEventTries - used, " Tries Left.");
}

}  // namespace quorvale
