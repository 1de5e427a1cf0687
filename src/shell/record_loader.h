#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "shell/app_root.h"

namespace quorvale {

// Loads the records, the vault and the server time into the hub, and does what follows from them.
class RecordLoader : public Owner {
public:
    explicit RecordLoader(AppRoot& hub);

    void loadTime();
    void loadAtSignIn(const PlayerId& key, const Owner& road);
    void loadEventRecord(const platform::Client& client);
    void refreshRecords();
    void refreshVault(platform::Callback<> done);
    // Sign-in has failed: its next record counts as the first again.
    void startOver();

private:
    void reload(const platform::Client& client);
    void loadAllRecord(const platform::Client& client);
    void reloadItemValues();
    void applyPlayerRecord(PlayerRecord record);
    void applyRoleAndTries();
    void applyVault();
    void moveIfBanned();

    AppRoot& hub_;
    std::optional<platform::Result<>> time_reply_;
    bool ban_seen_ = false;
    bool first_record_applied_ = false;
    std::set<std::string_view> achievements_shown_;
    Owner loads_;
};

}  // namespace quorvale
