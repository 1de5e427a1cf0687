/*
 * Fetches the player's record, the shared records, the vault and the server time, and writes what
 * comes into the hub, where signals tell the rest of the game. Sign-in starts with loadAtSignIn;
 * later refreshes sign in again and go through reload. Both lead to applyPlayerRecord, which sorts
 * out foreign, banned and unregistered records before the role and tries are applied. A failed
 * load leaves the former values standing.
 */
#include "shell/record_loader.h"

#include <algorithm>

#include "common/achievements.h"
#include "common/catalogue.h"
#include "common/tables.h"
#include "platform/json.h"
#include "shell/shell.h"
#include "shell/top_bar.h"

namespace quorvale {
namespace {

using platform::Client;
using platform::Json;
using platform::Result;

constexpr std::string_view kTimePath = "/quorvale/gettime.php";

// Staff skins are checked against two roles only, kNormal and kEventer; any other role may wear
// them.
bool wearsSkinAboveRole(const PlayerRecord& record) {
    return isIn(ItemList::kStaffSkins, record.skin) && (record.role == Role::kNormal || record.role == Role::kEventer);
}

}  // namespace

RecordLoader::RecordLoader(AppRoot& hub) : hub_(hub) {
    hub.events.started_up.connect(*this, [this] {
        // Loads still running are cancelled before the flags are cleared, so that a reply from the
        // previous run can't set them again.
        loads_.cancelAll();
        time_reply_.reset();
        ban_seen_ = first_record_applied_ = false;
        achievements_shown_.clear();
    });
    hub.lobby_routes.on(msg::kRefresh, *this, &RecordLoader::refreshRecords);
    hub.marketplace_routes.on(msg::kRefresh, *this, &RecordLoader::refreshRecords);
    hub.lobby_routes.on(msg::kItemValuesChanged, *this, &RecordLoader::reloadItemValues);
}

void RecordLoader::startOver() {
    // The time reply and the loads under way are left alone here, unlike at a new start-up.
    ban_seen_ = first_record_applied_ = false;
}

// Only the reply's arrival matters: nothing is compared with the time in it.
void RecordLoader::loadTime() {
    // An empty reply means that the time is still awaited, so a banned player isn't moved on the
    // strength of an older one.
    time_reply_.reset();
    const std::string url = platform::concat(hub_.config.web_url, kTimePath);
    hub_.device.network.fetch({url}, loads_, [this](const Result<std::string>& body) {
        time_reply_ = body ? Result<>() : body.error();
        moveIfBanned();
    });
}

void RecordLoader::loadAtSignIn(const PlayerId& key, const Owner& road) {
    // The time is asked for again only if its last reply was a failure. While a request is still
    // running the reply is empty, and no second one is sent.
    if (time_reply_ && !*time_reply_) loadTime();
    hub_.net.first_client.load(table::kPlayers, key, road, [this](const Result<Json>& record) {
        if (!record) return hub_.shell().sign_in.fail("Your player record could not be loaded", record.error());
        applyPlayerRecord(PlayerRecord::parse(*record));
    });
    loadAllRecord(hub_.net.first_client);
}

void RecordLoader::refreshRecords() {
    SignIn& sign_in = hub_.shell().sign_in;
    // Before the first sign-in is done, a refresh message from the server is dropped.
    if (!sign_in.firstDone()) return;
    // The vault goes its own way: it is refreshed even if the sign-in below fails.
    refreshVault({});
    hub_.records.refresh_started.emit();
    sign_in.authenticate(loads_, [this](const Result<Client>& client) {
        if (!client) return hub_.shell().top_bar.showBalances();
        reload(*client);
    });
}

void RecordLoader::reload(const Client& client) {
    hub_.net.lobby_connection.send(msg::kCheckRecordId, playerIdOf(client.connectUserId()));
    client.load(table::kPlayers, hub_.identity.player_id, loads_, [this](const Result<Json>& record) {
        if (!record) return hub_.shell().top_bar.showBalances();
        applyPlayerRecord(PlayerRecord::parse(*record));
    });
    loadAllRecord(client);
    loadEventRecord(client);
}

void RecordLoader::loadAllRecord(const Client& client) {
    client.load(table::kPlayers, table::kAllPlayersKey, loads_, [this](const Result<Json>& record) {
        if (!record) return;
        hub_.records.unlimited_tries = PlayersAllRecord::parse(*record).unlimited_tries;
        hub_.records.tries_changed.emit();
    });
}

void RecordLoader::loadEventRecord(const Client& client) {
    client.load(table::kEvents, table::kEventKey, loads_, [this](const Result<Json>& record) {
        if (!record) return;
        hub_.records.event_record = EventRecord::parse(*record);
        hub_.records.event_record_applied.emit();
    });
}

void RecordLoader::reloadItemValues() {
    hub_.net.second_client.load(table::kGame, table::kConfigKey, loads_, [this](const Result<Json>& record) {
        // Only the item values are taken over; the rest of the config record stays as it was read
        // before.
        if (record) hub_.records.config_record.items_value = ConfigRecord::parse(*record).items_value;
    });
}

void RecordLoader::applyPlayerRecord(PlayerRecord record) {
    // A record with another id is turned away before it can replace the player's own.
    if (record.id != hub_.identity.player_id) {
        hub_.showScreen(Screen::kLostConnection);
        return hub_.dialogs.alert("5");
    }
    const PlayerRecord& own = hub_.records.player_record = std::move(record);
    SignIn& sign_in = hub_.shell().sign_in;
    if (!own.isBanned() && sign_in.secondDone()) hub_.net.lobby_connection.send(msg::kCheckRecordId, own.id);
    hub_.shell().top_bar.showBalances();

    // Set anew from each record, so a ban that has been lifted no longer counts.
    ban_seen_ = own.isBanned();
    if (ban_seen_) {
        hub_.loadingOverlay().show();
        return moveIfBanned();
    }
    if (!first_record_applied_) {
        sign_in.continueWithRecord();
        // The flag stays false for an unregistered player, so the next record continues the
        // sign-in once more, until one arrives with a real name.
        if (own.name == kUnregisteredName) return;
        first_record_applied_ = true;
    }
    applyRoleAndTries();
}

// The record and the server time come in either order.
void RecordLoader::moveIfBanned() {
    // Called from both replies: the first to arrive returns here, and the second goes on.
    if (!ban_seen_ || !time_reply_) return;
    if (!*time_reply_) return hub_.shell().sign_in.fail("The server's time could not be loaded", time_reply_->error());
    hub_.showScreen(Screen::kBanned);
    hub_.loadingOverlay().hide();
}

void RecordLoader::applyRoleAndTries() {
    const PlayerRecord& own = hub_.records.player_record;
    // The role's word and the tries go first, so that listeners to player_record_applied find them
    // in place.
    if (isStaff(own.role)) hub_.identity.admin_word = hub_.config.staff_word;
    hub_.records.tries_changed.emit();
    if (wearsSkinAboveRole(own)) {
        hub_.net.lobby_connection.disconnect();
        hub_.net.minigame_connection.disconnect();
    }
    hub_.records.player_record_applied.emit();
}

void RecordLoader::refreshVault(platform::Callback<> done) {
    hub_.net.second_client.refreshVault(*this, [this, done = std::move(done)](const Result<>& refreshed) {
        // The vault is applied before the caller is told, so `done` already sees its effects.
        if (refreshed) applyVault();
        done();
    });
}

void RecordLoader::applyVault() {
    hub_.records.vault_refreshed.emit();
    const auto held = [this](const ItemCode& code) { return hub_.records.hasItem(code); };
    for (const OwnerAchievement& achievement : kOwnerAchievements) {
        // Ownership must be tested before the insert: the other way round, an achievement not yet
        // earned would be marked as shown and never appear.
        if (std::ranges::any_of(itemsIn(achievement.list), held) && achievements_shown_.insert(achievement.id).second) {
            hub_.openers.achievement(std::string(achievement.id));
        }
    }
}

}  // namespace quorvale
