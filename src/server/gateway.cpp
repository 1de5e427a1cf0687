/*
 * Joins the connections of players to the realm and its rules. A connection is let in by connect,
 * which counts it by address; received feeds its frames to its session and, once that has a
 * player, counts it by player instead. It ends through drop, when the server closes it, or through
 * closed, when the peer has gone, and both take it out of the counts. HTTP requests pass a size
 * limit and a work allowance before the site handles them.
 */
#include "server/gateway.h"

#include <deque>
#include <filesystem>
#include <unordered_map>

#include "common/refusals.h"
#include "platform/log.h"
#include "server/address_block.h"
#include "server/guard.h"
#include "server/install_rules.h"
#include "server/price_check.h"
#include "server/session.h"

namespace quorvale::server {

// The order of the members matters: the realm is built on the store, and the read allowances on
// the realm's settings. Destruction runs the other way, so the store outlives whatever uses it.
struct Gateway::World {
    struct Client {
        Client(Realm& realm, Peer& peer, ReadAllowances& reads, std::string_view from)
            : session(realm, peer, reads, from),
              address(from),
              address_block(addressBlockOf(from)),
              site_block(siteBlockOf(from)) {}

        Session session;
        std::string address;
        std::string address_block;
        std::string site_block;
        // The player that this connection has been counted for; "" while it signs in.
        PlayerId counted_for;
    };

    World(platform::Clock& clock, std::unique_ptr<Store> opened, std::optional<std::uint64_t> seed, Settings settings)
        : store(std::move(opened)), realm(clock, *store, seed, std::move(settings)), reads(realm.settings.limits) {}

    const Limits& limits() const { return realm.settings.limits; }

    // The peer must still have a client. It is taken out of the map first, so that a call of
    // received or closed for this peer from here on finds nothing, while the extracted node keeps
    // the session alive to the end. What is already due to the peer is flushed before it is
    // closed.
    void drop(Peer& peer, std::string_view why) {
        auto client = clients.extract(&peer);
        platform::logDetail("closed the connection of ", client.mapped().address, ": ", why);
        uncount(peer, client.mapped());
        client.mapped().session.outbox().flush();
        client.mapped().session.leaveAllRooms();
        peer.close();
    }

    // A connection is counted by its address while it signs in, and then by its player.
    void countSignIn(Peer& peer, Client& client) {
        const PlayerId& player = client.session.player();
        // This runs after each accepted frame, so it does nothing until there is a player, and
        // nothing again once that player is counted.
        if (player.empty() || !client.counted_for.empty()) return;
        // Has to come before counted_for is set, since uncount goes by that field to choose the
        // counts by address or those by player.
        uncount(peer, client);
        client.counted_for = player;
        peer.signedIn();
        std::deque<Peer*>& held = by_player[player];
        held.push_back(&peer);
        // With a limit of 3, a fourth connection makes the list 4 long and the front one, the
        // oldest, is dropped. One drop is enough, as one connection is added at a time, and
        // uncount inside it shortens the list.
        if (held.size() > limits().connections_per_player) drop(*held.front(), "its player opened another one");
    }

    void uncount(Peer& peer, const Client& client) {
        if (client.counted_for.empty()) {
            uncountSigningIn(signing_in_by_address, client.address_block);
            uncountSigningIn(signing_in_by_site, client.site_block);
            return;
        }
        // Not checked against the end, because countSignIn sets counted_for and adds the peer to
        // this list together.
        const auto held = by_player.find(client.counted_for);
        std::erase(held->second, &peer);
        if (held->second.empty()) by_player.erase(held);
    }

    static void uncountSigningIn(std::unordered_map<std::string, std::size_t>& signing_in, const std::string& block) {
        const auto found = signing_in.find(block);
        // A block at 2 goes to 1 and stays; at 1 it goes to 0 and is erased, so the map doesn't
        // grow with every address ever seen.
        if (found != signing_in.end() && --found->second == 0) signing_in.erase(found);
    }

    std::unique_ptr<Store> store;
    // Before the realm, so that a rule can still send while it is destroyed.
    std::unordered_map<Peer*, Client> clients;
    Realm realm;
    // Shared by the sessions and by handleHttp, which draws on its work allowances.
    ReadAllowances reads;
    std::unordered_map<std::string, std::size_t> signing_in_by_address;  // By addressBlockOf.
    std::unordered_map<std::string, std::size_t> signing_in_by_site;     // By siteBlockOf.
    std::unordered_map<PlayerId, std::deque<Peer*>> by_player;           // The oldest first.
};

platform::Result<std::unique_ptr<Gateway>> Gateway::open(platform::Clock& clock, std::string_view database,
                                                         std::optional<std::uint64_t> seed, Settings settings) {
    auto store = Store::open(database);
    if (!store) return store.error();
    auto world = std::make_unique<World>(clock, std::move(*store), seed, std::move(settings));
    // A rule that throws while it is installed becomes an error here. The operator's line doesn't
    // give the cause, but guarded logs it unless it is a Refusal.
    if (!guarded([&] { installRules(world->realm); })) {
        return platform::Error{platform::concat("can't start the world in ", database)};
    }
    // The settings were moved into the world above, so they are read from there.
    const Settings& in_force = world->realm.settings;
    for (const std::string& line :
         priceContradictions(world->realm.world(), static_cast<std::int64_t>(in_force.new_account_hold_minutes),
                             static_cast<std::int64_t>(in_force.play_time_prize_minutes))) {
        platform::logWarning("the world's prices contradict its values: ", line);
    }
    return std::unique_ptr<Gateway>(new Gateway(std::move(world)));
}

platform::Result<> Gateway::grant(std::string_view database, const PlayerId& player, Role role) {
    // Store::open would make a missing file, so a mistyped path would otherwise yield a new, empty
    // world. A path that can't be examined counts as missing too.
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

// Defined here because World is an incomplete type in the header, and unique_ptr needs the whole
// type to delete it.
Gateway::~Gateway() = default;

void Gateway::close() {
    world_->realm.closing.emit();
}

void Gateway::connect(Peer& peer, std::string_view address) {
    Realm& realm = world_->realm;
    const Limits& limits = realm.settings.limits;
    // The counts are compared before this connection is added: with a limit of 4, four may be
    // signing in at once and the fifth is turned away. That one gets no client and no count, so a
    // later closed for it changes nothing.
    const auto by_address = world_->signing_in_by_address.find(addressBlockOf(address));
    const auto by_site = world_->signing_in_by_site.find(siteBlockOf(address));
    if ((by_address != world_->signing_in_by_address.end() && by_address->second >= limits.signing_in_per_address) ||
        (by_site != world_->signing_in_by_site.end() && by_site->second >= limits.signing_in_per_48)) {
        platform::logDetail("turned away a connection of ", address, ": too many of its block are signing in");
        return peer.close();
    }
    ++world_->signing_in_by_address[addressBlockOf(address)];
    ++world_->signing_in_by_site[siteBlockOf(address)];
    // An unordered_map doesn't move its elements when it grows, so the reference that the timer
    // captures stays good as other peers connect.
    Session& session = world_->clients.try_emplace(&peer, realm, peer, world_->reads, address).first->second.session;
    realm.clock.after(session, realm.settings.limits.sign_in_wait, [this, &peer, &session] {
        if (session.player().empty()) world_->drop(peer, "it didn't sign in");
    });
}

void Gateway::received(Peer& peer, std::string_view frame) {
    const auto client = world_->clients.find(&peer);
    // Frames may still arrive from a peer that has been dropped; they are ignored.
    if (client == world_->clients.end()) return;
    if (!client->second.session.receive(frame)) return world_->drop(peer, "it broke the protocol or a limit");
    world_->countSignIn(peer, client->second);
}

void Gateway::closed(Peer& peer) {
    // Empty if drop has already dealt with this peer, so nothing is uncounted twice.
    if (auto client = world_->clients.extract(&peer)) {
        world_->uncount(peer, client.mapped());
        client.mapped().session.leaveAllRooms();
    }
}

HttpResponse Gateway::handleHttp(const HttpRequest& request) {
    if (request.body.size() > realm().settings.limits.http_body_bytes) {
        return HttpResponse::refusal(HttpStatus::kTooLarge, "The request is too large.");
    }
    WorkAllowances& work = world_->reads.work;
    const platform::Duration now = realm().clock.now();
    const Payer payer(request.address);
    if (!work.has(now, payer)) return HttpResponse::refusal(HttpStatus::kTooManyRequests, refusal::kTooMuchAtOnce);
    // Lives until the site has handled the request, so the whole of that work falls within it.
    const WorkAllowances::Meter meter(work, now, payer);
    return realm().site.handle(request);
}

void Gateway::timeWorkBy(std::function<std::chrono::nanoseconds()> clock) {
    world_->reads.work.clock = std::move(clock);
}

Realm& Gateway::realm() {
    return world_->realm;
}

}  // namespace quorvale::server
