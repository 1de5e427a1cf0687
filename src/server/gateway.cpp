#include "server/gateway.h"

#include <filesystem>
#include <unordered_map>

#include "platform/log.h"
#include "server/guard.h"
#include "server/install_rules.h"
#include "server/price_check.h"
#include "server/session.h"

namespace quorvale::server {

struct Gateway::World {
    struct Client {
        Client(Realm& realm, Peer& peer, std::string_view from) : session(realm, peer), address(from) {}

        Session session;
        std::string address;
    };

    World(platform::Clock& clock, std::unique_ptr<Store> opened, std::optional<std::uint64_t> seed, Settings settings)
        : store(std::move(opened)), realm(clock, *store, seed, std::move(settings)) {}

    void drop(Peer& peer, std::string_view why) {
        auto client = clients.extract(&peer);
        platform::logDetail("closed the connection of ", client.mapped().address, ": ", why);
        client.mapped().session.outbox().flush();
        client.mapped().session.leaveAllRooms();
        peer.close();
    }

    std::unique_ptr<Store> store;
    // Before the realm, so that a rule can still send while it is destroyed.
    std::unordered_map<Peer*, Client> clients;
    Realm realm;
};

platform::Result<std::unique_ptr<Gateway>> Gateway::open(platform::Clock& clock, std::string_view database,
                                                         std::optional<std::uint64_t> seed, Settings settings) {
    auto store = Store::open(database);
    if (!store) return store.error();
    auto world = std::make_unique<World>(clock, std::move(*store), seed, std::move(settings));
    if (!guarded([&] { installRules(world->realm); })) {
        return platform::Error{platform::concat("can't start the world in ", database)};
    }
    for (const std::string& line : priceContradictions(world->realm.world())) {
        platform::logWarning("the world's prices contradict its values: ", line);
    }
    return std::unique_ptr<Gateway>(new Gateway(std::move(world)));
}

platform::Result<> Gateway::grant(std::string_view database, const PlayerId& player, Role role) {
    if (std::error_code ignored; !std::filesystem::exists(database, ignored)) {
        return platform::Error{platform::concat("there is no world at ", database)};
    }
    const auto opened = Store::open(database);
    if (!opened) return opened.error();
    Store& store = **opened;
    const Ledger ledger(store);
    Players players(store, ledger);
    return store.transact([&] {
        players.update(player, [role](PlayerRecord& record) {
            record.role = role;
            // A game that finds a staff skin without its role leaves every lobby, where alone it could be taken off.
            if (!mayWear(role, record.skin)) record.skin.clear();
        });
    });
}

Gateway::Gateway(std::unique_ptr<World> world) : world_(std::move(world)) {}

Gateway::~Gateway() = default;

void Gateway::close() {
    world_->realm.closing.emit();
}

void Gateway::connect(Peer& peer, std::string_view address) {
    Realm& realm = world_->realm;
    Session& session = world_->clients.try_emplace(&peer, realm, peer, address).first->second.session;
    realm.clock.after(session, realm.settings.limits.sign_in_wait, [this, &peer, &session] {
        if (session.player().empty()) world_->drop(peer, "it didn't sign in");
    });
}

void Gateway::received(Peer& peer, std::string_view frame) {
    const auto client = world_->clients.find(&peer);
    if (client != world_->clients.end() && !client->second.session.receive(frame)) {
        world_->drop(peer, "it broke the protocol or a limit");
    }
}

void Gateway::closed(Peer& peer) {
    if (auto client = world_->clients.extract(&peer)) client.mapped().session.leaveAllRooms();
}

HttpResponse Gateway::handleHttp(const HttpRequest& request) {
    if (request.body.size() > realm().settings.limits.http_body_bytes) {
        return HttpResponse::refusal(HttpStatus::kTooLarge, "The request is too large.");
    }
    return realm().site.handle(request);
}

Realm& Gateway::realm() {
    return world_->realm;
}

}  // namespace quorvale::server
