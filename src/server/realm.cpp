/*
 * Ties together what the rules of one world share: the store and what is built on it, the chance,
 * the rooms by type and the task handlers. A join of a task room reaches runTask through
 * tasks.joined, which looks up what onTask stored under the task's name.
 */
#include "server/realm.h"

#include <array>

#include "common/messages/shell.h"
#include "platform/json.h"
#include "server/own_assets.h"
#include "server/secrets.h"

namespace quorvale::server {

// The seed is tested for presence, so 0 counts as one too. Members are built in the header's
// order, which has to keep ledger above players and players above accounts.
Realm::Realm(platform::Clock& world_clock, Store& world_store, std::optional<std::uint64_t> seed,
             Settings world_settings)
    : chance_(seed ? std::make_unique<platform::RandomSource>(*seed) : std::make_unique<SecureRandom>()),
      settings(std::move(world_settings)),
      clock(world_clock),
      random(*chance_),
      store(world_store),
      ledger(store),
      players(store, ledger),
      accounts(store, players),
      lobby(clock, RoomType::kLobby),
      minigame(clock, RoomType::kMiniGame),
      marketplace(clock, RoomType::kMarketplace),
      city(clock, RoomType::kCity),
      tasks(clock, RoomType::kTask) {
    tasks.joined.connect(*this, [this](Member& member) { runTask(member); });
}

Realm::~Realm() = default;

platform::Result<> Realm::transact(const std::function<void()>& work) {
    return store.transact(work);
}

const platform::Json& Realm::world() const {
    static const platform::Json kWorld = platform::Json::parse(ownAsset("world.json").value());
    return kWorld;
}

const platform::Json& Realm::data(std::string_view section) const {
    return world().at(section);
}

void Realm::onTask(std::string_view task, const platform::Owner& owner, std::function<void(Member&)> handler) {
    // A second handler for the same task replaces the first.
    task_handlers_[std::string(task)] = {owner, std::move(handler)};
}

void Realm::refresh(const PlayerId& player) {
    lobby.sendTo(player, platform::Message::of(msg::kRefresh));
}

void Realm::expel(const PlayerId& player) {
    // close() only posts the removal, so no member found here is destroyed during the loop.
    for (const Rooms* of_type : {&lobby, &minigame, &marketplace, &city, &tasks}) {
        for (Member* member : of_type->membersOf(player)) member->close();
    }
}

Rooms& Realm::rooms(RoomType type) {
    // Indexed by the value of RoomType, so this order must be that of its enumerators.
    const std::array by_type = {&lobby, &minigame, &marketplace, &city, &tasks};
    return *by_type[static_cast<std::size_t>(type)];
}

void Realm::runTask(Member& member) {
    const auto handler = task_handlers_.find(member.joinText(join_key::kTask).value_or(""));
    if (handler == task_handlers_.end()) return member.close();
    handler->second(member);
}

}  // namespace quorvale::server
