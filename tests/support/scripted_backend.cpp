/*
 * Plays the game's server inside the test process. Web requests enter through fetch and socket
 * frames through Line; both become a Request, which take logs and then holds back or passes to
 * answer. A scripted failure wins there; otherwise the reply is built from the pages, records and
 * fields that the test has set. Replies are posted to the clock instead of being called from
 * within the game's own request.
 */
#include "support/scripted_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "common/messages/shell.h"
#include "common/tables.h"
#include "platform/backend/web_paths.h"
#include "platform/backend/wire.h"
#include "platform/string_tools.h"
#include "server/own_assets.h"

namespace quorvale::test {
namespace {

namespace wire = platform::wire;
using platform::concat;
using platform::Error;
using platform::Json;
using platform::Message;
using platform::Result;

const Error kNotFound{"There is no such thing.", Error::Kind::kNotFound};
const Error kBadToken{"This server doesn't know your login.", Error::Kind::kBadToken};

// Compared with the end of the path, without its query. A path that fits none stays an Ask::kPage.
constexpr std::pair<std::string_view, Ask> kPathEndings[] = {
    {"/gettime.php", Ask::kTime},
    {platform::web_path::kLogIn, Ask::kLogIn},
    {platform::web_path::kProfile, Ask::kProfile},
    {"/encode-android.php", Ask::kVerification},
    {"/picture", Ask::kPicture},
    {platform::web_path::kShorten, Ask::kShorten},
};

std::string pathOf(std::string_view target) {
    // Without a question mark, find gives npos and the whole target is kept.
    return std::string(target.substr(0, target.find('?')));
}

std::string taskOf(const platform::JoinRequest& join) {
    const auto task = join.join_data.find(join_key::kTask);
    return task == join.join_data.end() ? "" : std::get<std::string>(task->second);
}

// The order of the arguments matters: the pattern's subject has to occur within the request's, so
// the pattern "players/" fits a request for "players/12" but not the other way round.
bool matches(const ScriptedBackend::Request& request, const ScriptedBackend::Request& pattern) {
    return request.kind == pattern.kind && platform::contains(request.subject, pattern.subject);
}

}  // namespace

// The game's socket.
class ScriptedBackend::Line : public platform::Socket, public platform::Owner {
public:
    Line(ScriptedBackend& backend, Events events) : backend_(backend), events_(std::move(events)) {}

    void send(const std::string& frame) override {
        // After drop the line is no longer alive, and what the game still sends is ignored.
        if (!alive()) return;
        const std::vector<wire::Packet> packets = wire::decodeFrame(frame).value();
        for (const wire::Packet& packet : packets) {
            if (const auto* request = std::get_if<wire::Request>(&packet)) {
                std::visit([&](const auto& body) { serve(request->id, body); }, request->body);
            } else if (const auto* said = std::get_if<wire::RoomMessage>(&packet)) {
                // A message for a channel that was never joined, or is closed by now, isn't
                // logged.
                if (rooms_.contains(said->channel)) backend_.sent.add(rooms_[said->channel], said->message);
            } else {
                rooms_.erase(std::get<wire::Close>(packet).channel);
            }
        }
    }

    std::optional<wire::Id> channelOf(RoomType type) const {
        const auto is_of_type = [type](const auto& room) { return room.second == type; };
        // Searches from the highest id down, so of two rooms of one type the one with the later id
        // is used.
        const auto room = std::find_if(rooms_.rbegin(), rooms_.rend(), is_of_type);
        return room == rooms_.rend() ? std::nullopt : std::make_optional(room->first);
    }

    template <typename Packet>
    void deliver(const Packet& packet) {
        deliverFrame(wire::frameOf(packet));
    }
    void deliverFrame(std::string frame) {
        // The callback and the frame are copied into the task, which so needs nothing from the
        // line's fields when it runs.
        backend_.clock_.post(*this, [received = events_.received, frame = std::move(frame)] { received(frame); });
    }

    void close(wire::Id channel) {
        // Forgotten before the game hears of it, so isJoined is false at once.
        rooms_.erase(channel);
        deliver(wire::Close{channel});
    }

    void drop(Ending ending) {
        ending_ = ending;
        // The line itself is retired first, so lost is posted for until_destroyed_, an owner that
        // retire leaves alone.
        retire();
        backend_.clock_.post(until_destroyed_, events_.lost);
    }

    Ending ending() const override { return ending_; }

private:
    // `then` runs behind an answer that is no failure.
    void ask(
        wire::Id id, const Request& request, const std::function<Result<Json>()>& result,
        const std::function<void()>& then = [] {}) {
        // Runs when the request is answered, which for a held one is at its release. The result is
        // made only then, so it shows what the test has changed in the meantime.
        const auto respond = [this, id, result, then](const std::optional<Error>& failure) {
            deliver(wire::Answer{id, failure ? Result<Json>(*failure) : result()});
            if (!failure) then();
        };
        // What the game asks over the socket also goes through take, so hold and fail work for it
        // as they do for web requests.
        backend_.take(request, platform::Callback<const std::optional<Error>&>(*this, respond));
    }

    void serve(wire::Id id, const platform::Credentials& credentials) {
        ask(id, {Ask::kAuthenticate, credentials.access_token}, [this, credentials]() -> Result<Json> {
            // Compared with the token of the moment, so a test that changes it turns away a login
            // made before.
            if (credentials.access_token != backend_.token) return kBadToken;
            return wire::writeUserId(userIdOf(backend_.player.id));
        });
    }

    void serve(wire::Id id, const platform::JoinRequest& join) {
        // Logged on arrival, even if the join is then held or fails.
        backend_.joins.push_back(join);
        const auto enter = [this, id, join] {
            // The id of the join request becomes the room's channel. It is entered only after a
            // successful answer, so until then isJoined is false and push has no room to use.
            rooms_[id] = parseRoomType(join.room_type).value();
            if (taskOf(join) != task::kCheckSignIn) return;
            const std::vector<Message> usual = {
                Message::of(msg::kReadyForRewardCode),
                Message::of(msg::kSignInChecked, backend_.player.id, "", "", "", "", "", true)};
            // These follow the answer to the join, which has been posted already. A test's own
            // replies replace the usual two entirely, and an empty list sends none.
            for (const Message& reply : backend_.sign_in_replies.value_or(usual)) deliver(wire::RoomMessage{id, reply});
        };
        // The subject for hold and fail is the room's id, or the task if the join names no room.
        ask(
            id, {Ask::kJoin, join.room_id.value_or(taskOf(join))}, [] { return Json::object(); }, enter);
    }

    void serve(wire::Id id, const wire::ListRooms& list) {
        ask(id, {Ask::kListRooms, list.room_type},
            [this, list] { return wire::writeRooms(backend_.rooms[parseRoomType(list.room_type).value()]); });
    }

    void serve(wire::Id id, const wire::Load& load) {
        ask(id, {Ask::kLoad, concat(load.table, '/', load.key)}, [this, load] {
            Result<Json> record = backend_.record(load.table, load.key);
            // A record is given the key it was loaded by, unless it has a "key" of its own.
            if (record && !record->contains("key")) (*record)["key"] = load.key;
            return record;
        });
    }

    void serve(wire::Id id, const platform::RangeQuery& query) {
        // The answer is always an empty list, so a test checks the query itself here.
        backend_.range_queries.push_back(query);
        ask(id, {Ask::kLoadRange, concat(query.table, '/', query.index)}, [] { return Json::array(); });
    }

    void serve(wire::Id id, wire::LoadVault) {
        ask(id, {Ask::kVault}, [this] { return wire::writeVault(backend_.vault); });
    }

    void serve(wire::Id id, wire::LoadPlayerObject) {
        ask(id, {Ask::kPlayerObject}, [] { return Json::object(); });
    }

    ScriptedBackend& backend_;
    Events events_;
    platform::Owner until_destroyed_;
    // From channel to type of room, for the rooms joined now.
    std::map<wire::Id, RoomType> rooms_;
    Ending ending_ = Ending::kDropped;
};

ScriptedBackend::ScriptedBackend(platform::Clock& clock) : clock_(clock) {
    // The config has an entry for each lobby from the start, with nobody online.
    for (const Lobby& lobby : allLobbies()) config.online_users.emplace(lobby.key, 0);
}

ScriptedBackend::~ScriptedBackend() = default;

void ScriptedBackend::setRecord(std::string_view table, std::string_view key, const Json& record) {
    // Kept as text and parsed anew at each load. Setting the same table and key again replaces the
    // record.
    records_[concat(table, '/', key)] = platform::writeJson(record);
}

void ScriptedBackend::setPage(std::string_view path, std::string body) {
    pages_[std::string(path)] = std::move(body);
}

std::vector<std::string> ScriptedBackend::subjects(Ask kind) const {
    std::vector<std::string> found;
    // In order of arrival, including requests that are still held or have failed.
    for (const Request& request : requests) {
        if (request.kind == kind) found.push_back(request.subject);
    }
    return found;
}

void ScriptedBackend::hold(Ask kind, std::string_view subject) {
    // Applies to requests that come from now on, until release removes the hold.
    holds_.push_back({kind, std::string(subject)});
}

void ScriptedBackend::fail(Ask kind, std::string_view subject, const Error& error) {
    // Stays in force for each matching request until stopFailing; it isn't used up by the first.
    failures_.emplace_back(Request{kind, std::string(subject)}, error);
}

void ScriptedBackend::release(Ask kind, std::string_view subject) {
    const Request pattern{kind, std::string(subject)};
    // A hold goes only if its own subject contains the released one. With a hold on "players/",
    // releasing "players/1" answers the waiting requests that contain it, but the hold stays and
    // catches later ones.
    std::erase_if(holds_, [&](const Request& held) { return matches(held, pattern); });
    // The list is taken out first, so the loop walks one that nobody else changes, and those that
    // don't match go back in their old order.
    for (const Waiting& waiting : std::exchange(waiting_, {})) {
        if (matches(waiting.request, pattern)) {
            answer(waiting);
        } else {
            waiting_.push_back(waiting);
        }
    }
}

void ScriptedBackend::stopFailing(Ask kind) {
    // Removes the failures of the whole kind, whatever their subjects.
    std::erase_if(failures_, [kind](const auto& failure) { return failure.first.kind == kind; });
}

bool ScriptedBackend::isJoined(RoomType type) const {
    return line_ && line_->channelOf(type);
}

void ScriptedBackend::push(RoomType type, const Message& message) {
    // ASSERT_TRUE returns from this function alone, which keeps the lines below from using a
    // missing channel; the test itself is marked as failed and goes on.
    ASSERT_TRUE(isJoined(type)) << "no " << roomTypeWord(type) << " room is joined to take " << message;
    line_->deliver(wire::RoomMessage{*line_->channelOf(type), message});
}

void ScriptedBackend::pushFrame(RoomType type, std::string_view frame) {
    ASSERT_TRUE(isJoined(type)) << "no " << roomTypeWord(type) << " room is joined to take " << frame;
    // The channel is an id that the game chose, so the test writes CHANNEL in its frame: in room 7
    // that becomes 7.
    line_->deliverFrame(platform::replaceAll(frame, "CHANNEL", platform::concat(*line_->channelOf(type))));
}

void ScriptedBackend::dropRoom(RoomType type) {
    ASSERT_TRUE(isJoined(type)) << "no " << roomTypeWord(type) << " room is joined";
    line_->close(*line_->channelOf(type));
}

void ScriptedBackend::dropSocket(platform::Socket::Ending ending) {
    if (line_) line_->drop(ending);
}

void ScriptedBackend::fetch(const platform::WebRequest& web_request, const platform::Owner& owner,
                            std::function<void(const Result<std::string>&)> reply) {
    Request request{Ask::kPage, std::string(platform::web_path::targetOf(web_request.url))};
    if (web_request.named_by_server) named_by_server.push_back(request.subject);
    for (const auto& [ending, kind] : kPathEndings) {
        // The request keeps its full target as the subject, query included, so a test can hold or
        // fail by a parameter too.
        if (pathOf(request.subject).ends_with(ending)) request.kind = kind;
    }
    const platform::Callback<const Result<std::string>&> deliver(owner, std::move(reply));
    // The page is made when the request is answered, so a page or token set while it was held
    // still counts.
    take(request, [this, request, deliver](const std::optional<Error>& failure) {
        clock_.post(*this, [deliver, result = failure ? *failure : page(request)] { deliver(result); });
    });
}

std::unique_ptr<platform::Socket> ScriptedBackend::openSocket(const std::string&, platform::Socket::Events events) {
    auto line = std::make_unique<Line>(*this, std::move(events));
    // The game owns the line. Only the latest one is remembered, so push and the drops act on
    // that.
    line_ = *line;
    return line;
}

void ScriptedBackend::take(const Request& request, Respond respond) {
    // Logged before the holds are looked at, so a test can see that a held request has come.
    requests.push_back(request);
    if (std::ranges::any_of(holds_, [&](const Request& held) { return matches(request, held); })) {
        waiting_.push_back({request, std::move(respond)});
    } else {
        answer({request, std::move(respond)});
    }
}

void ScriptedBackend::answer(const Waiting& waiting) {
    // Failures are looked up at the answer, so one added while a request is held still strikes it
    // on release. If several match, the one added first is used.
    const auto failure =
        std::ranges::find_if(failures_, [&](const auto& one) { return matches(waiting.request, one.first); });
    waiting.respond(failure == failures_.end() ? std::nullopt : std::make_optional(failure->second));
}

Result<std::string> ScriptedBackend::page(const Request& request) const {
    // A page set by the test goes before everything else, even the check of the token. It is found
    // by its path, whatever the query.
    if (const auto set = pages_.find(pathOf(request.subject)); set != pages_.end()) return set->second;
    // The token has to be the last parameter of the target, percent-encoded.
    const bool has_token = request.subject.ends_with("token=" + platform::percentEncode(token));
    switch (request.kind) {
        case Ask::kTime: return concat(clock_.unixTime(), ":digest");
        case Ask::kLogIn: return platform::writeJson({{"id", player.id}, {"access_token", token}});
        case Ask::kProfile:
            if (!has_token) return kBadToken;
            return platform::writeJson({{"id", player.id}, {"name", social_name}});
        case Ask::kVerification:
            if (!has_token) return kBadToken;
            return verification;
        case Ask::kPicture: return std::string(server::ownAsset("web/portrait_0.png").value());
        case Ask::kShorten: return short_link;
        default: return kNotFound;
    }
}

Result<Json> ScriptedBackend::record(const std::string& table, const std::string& key) const {
    // A record set by the test hides the built-in one. The others are written from the public
    // fields at each load, so a change to player or config shows in the next.
    if (const auto set = records_.find(concat(table, '/', key)); set != records_.end()) return Json::parse(set->second);
    if (table == table::kPlayers && key == player.id) return player.toJson();
    if (table == table::kPlayers && key == table::kAllPlayersKey) return all.toJson();
    if (table == table::kGame && key == table::kConfigKey) return config.toJson();
    if (table == table::kEvents && key == table::kEventKey) return event.toJson();
    if (table == table::kEvents && key == table::kOpenedTimesKey) return Json::object();
    return kNotFound;
}

}  // namespace quorvale::test
