#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/records.h"
#include "platform/backend/client.h"
#include "platform/signal.h"

namespace quorvale {

class AppRoot;

// What the game last read of the player and the world. Only the server changes any of it.
class Records : public platform::Owner {
public:
    explicit Records(AppRoot& hub) : hub_(hub) {}

    // Refreshes the vault and reloads the own record, the "all" record and the event record.
    void refreshRecords();

    // Only the vault; `done` runs afterwards, also if that failed.
    void refreshVault(platform::Callback<> done = {});

    // Of the second client, as last refreshed.
    const platform::Vault& vault() const;
    bool hasItem(std::string_view code) const { return vault().has(code); }
    // "Infinite Tries", or how many are left.
    std::string triesText() const;

    PlayerRecord player_record;  // Blank until the first load.
    std::optional<EventRecord> event_record;
    ConfigRecord config_record;
    bool unlimited_tries = false;

    platform::Signal<> refresh_started;
    // After the role and tries set-up; not for a banned player.
    platform::Signal<> player_record_applied;
    platform::Signal<> tries_changed;
    platform::Signal<> event_record_applied;
    platform::Signal<> vault_refreshed;

private:
    AppRoot& hub_;
};

}  // namespace quorvale
