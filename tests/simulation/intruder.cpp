#include "simulation/intruder.h"

#include <array>

#include "common/messages/shops.h"
#include "common/tables.h"
#include "support/bot.h"

namespace quorvale::test {
namespace {

constexpr std::array kTables{table::kPlayers,  table::kGame,    table::kEvents, table::kGuilds,
                             table::kAuctions, table::kStorage, table::kCities, table::kBuildings};
constexpr std::array kIndexes{table::kNameIndex, table::kHighestBidIndex};
constexpr std::array kTasks{task::kCheckSignIn, task::kCheckBan, task::kGiveItem, task::kCheckGiftCode,
                            task::kRedeemGiftCode};
constexpr std::array kPaths{"/me?access_token=",
                            "/",
                            "/l/",
                            "/link?title=",
                            "/quorvale/",
                            "/links/resolve",
                            "/links/shorten",
                            "/quorvale/youtube/embed.php?url="};

}  // namespace

Intruder::Intruder(Troop& troop, const server::Login& login)
    : troop_(troop), random_(troop.random), forger_(troop.forger), caller_(troop.server, troop.audit, login, {}) {}

void Intruder::act() {
    const double roll = random_.unit();
    if (roll < 0.88) return forgeMessage();
    if (roll < 0.93) return forgeRequest();
    if (roll < 0.96) return forgeTask();
    if (roll < 0.98) return forgeWebRequest();
    if (roll < 0.99) return caller_.leave(random_.pick(kAllRooms));
    if (roll < 0.995)
        return caller_.join(random_.pick(kAllRooms),
                            allLobbies()[random_.integer(0, std::ssize(allLobbies()) - 1)].key);
    caller_.hangUp();
}

void Intruder::forgeMessage() {
    std::vector<std::pair<RoomType, RouteShape>> routes;
    for (const RoomType room : kAllRooms) {
        for (RouteShape& shape : troop_.server.realm().rooms(room).routes.shapes())
            routes.emplace_back(room, std::move(shape));
    }
    const auto& [room, shape] = random_.pick(routes);
    if (!caller_.isIn(room)) room == RoomType::kTask ? forgeTask() : caller_.join(room, Bot::kLobby);

    const std::string frame = caller_.frameOf(room, forger_.forge(Traffic::Way::kToServer, room, shape));
    caller_.sendFrame(random_.chance(0.01) ? forger_.garbled(frame) : frame);
    if (random_.chance(0.1)) caller_.sendFrame(frame);
}

void Intruder::forgeRequest() {
    const std::string table(random_.pick(kTables));
    if (random_.chance(0.5)) return caller_.ask(platform::wire::Load{table, forger_.text()});
    caller_.ask(platform::RangeQuery{table, std::string(random_.pick(kIndexes)), forger_.text(),
                                     static_cast<int>(random_.integer(-2, 200))});
}

void Intruder::forgeTask() {
    const std::string verification = troop_.server.realm().accounts.verificationOf(caller_.id());
    caller_.join(RoomType::kTask, "",
                 {{std::string(join_key::kTask), std::string(random_.pick(kTasks))},
                  {std::string(join_key::kCode), forger_.text()},
                  {std::string(join_key::kVerification), random_.chance(0.8) ? verification : forger_.text()}});
}

void Intruder::forgeWebRequest() {
    server::HttpRequest request{random_.chance(0.5) ? "GET" : "POST", random_.pick(kPaths), forger_.text(),
                                "127.0.0.1"};
    if (request.method == "GET") request.target += request.body;
    troop_.audit.checkReply(troop_.server.gateway().handleHttp(request).body);
}

}  // namespace quorvale::test
