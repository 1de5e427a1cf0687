#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/feature_set.h"
#include "platform/clock.h"
#include "platform/random_source.h"
#include "platform/result.h"
#include "server/accounts.h"
#include "server/ledger.h"
#include "server/players.h"
#include "server/room.h"
#include "server/settings.h"
#include "server/site.h"
#include "server/store.h"
#include "server/tables.h"

namespace quorvale::server {

// One world: what every rule works on. It knows no feature and no socket; install_rules.cpp gives it the rules.
class Realm : public platform::Owner {
public:
    // With a seed, the world's chance is the same at every run, for tests; without one it can't be foreseen.
    Realm(platform::Clock& world_clock, Store& world_store, std::optional<std::uint64_t> seed, Settings world_settings);
    ~Realm();

    // Runs `work` as one transaction. If it throws a Refusal, or the commit fails, nothing has changed and the error
    // says why. Check, commit, then reply: send nothing from inside `work`. One inside another is undone
    // alone if it fails, and is committed with the outer one.
    platform::Result<> transact(const std::function<void()>& work);

    // All of assets/world.json, and one of its sections.
    const platform::Json& world() const;
    const platform::Json& data(std::string_view section) const;

    // Runs `handler` for each task room whose join data names the task. The room stays until one side closes it.
    void onTask(std::string_view task, const platform::Owner& owner, std::function<void(Member&)> handler);

    // Tells the player's game, wherever it is in a lobby, to reload its records and vault.
    void refresh(const PlayerId& player);
    // Puts the player out of every room.
    void expel(const PlayerId& player);

    Rooms& rooms(RoomType type);

    // Heard once as the world closes in order, not after a crash: a rule writes down what it holds only in memory.
    platform::Signal<> closing;

    // Builds a rule as Rule(realm, args...) and keeps it.
    template <typename Rule, typename... Args>
    Rule& install(Args&&... args) {
        return rules_.add<Rule>(*this, std::forward<Args>(args)...);
    }
    template <typename Rule>
    Rule& rule() const {
        return rules_.get<Rule>();
    }

private:
    std::unique_ptr<platform::RandomSource> chance_;  // Before `random`, which is it.

public:
    const Settings settings;
    platform::Clock& clock;
    platform::RandomSource& random;
    Store& store;
    Ledger ledger;
    Players players;
    Accounts accounts;
    Tables tables;
    Site site;
    Rooms lobby;
    Rooms minigame;
    Rooms marketplace;
    Rooms city;
    Rooms tasks;

private:
    void runTask(Member& member);

    std::map<std::string, platform::Callback<Member&>, std::less<>> task_handlers_;
    FeatureSet rules_;
};

}  // namespace quorvale::server
