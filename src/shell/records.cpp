#include "shell/records.h"

#include <algorithm>

#include "common/event_tries.h"
#include "common/tables.h"
#include "platform/json.h"
#include "shell/shell.h"

namespace quorvale {

void Records::refreshRecords() {
    hub_.shell().record_loader.refreshRecords();
}

void Records::refreshVault(platform::Callback<> done) {
    hub_.shell().record_loader.refreshVault(std::move(done));
}

void Records::loadEventAfresh(const platform::Owner& owner, platform::Reply<EventRecord> reply) {
    hub_.shell().sign_in.authenticate(owner, [&owner, reply = std::move(reply)](const auto& client) {
        if (!client) return reply(client.error());
        client->load(table::kEvents, table::kEventKey, owner, [reply](const platform::Result<platform::Json>& record) {
            record ? reply(EventRecord::parse(*record)) : reply(record.error());
        });
    });
}

const platform::Vault& Records::vault() const {
    return hub_.net.second_client.vault();
}

std::string Records::triesText() const {
    if (unlimited_tries) return "Infinite Tries";
    const std::int64_t used = std::clamp<std::int64_t>(player_record.used_tries.value_or(0), INT32_MIN, INT32_MAX);
    return platform::concat(kEventTries - used, " Tries Left.");
}

}  // namespace quorvale
