#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/records.h"
#include "platform/backend/client.h"
#include "platform/clock.h"
#include "platform/device/network.h"
#include "support/message_log.h"

namespace quorvale::test {

// What a game can ask for, and what the request's subject is.
enum class Ask {
    kTime,          // For each web request: its path and query.
    kLogIn,         //
    kProfile,       // "/me"
    kVerification,  //
    kPicture,       //
    kShorten,       //
    kPage,          // Any other address.
    kAuthenticate,  // The token.
    kJoin,          // The room id; for a task room, the task.
    kListRooms,     // The room type's word.
    kLoad,          // "table/key"
    kLoadRange,     // "table/index"
    kVault,
    kPlayerObject,
};

// A network with a well-behaved server on it that has no rules: it signs the one player in, serves what the test has
// set, lets every join succeed, answers "checkDB", and otherwise says only what the test pushes. All of it reaches the
// game when the clock is next advanced, if only by zero. It answers at any host.
class ScriptedBackend : public platform::Network, private platform::Owner {
public:
    struct Request {
        Ask kind;
        std::string subject;

        bool operator==(const Request&) const = default;
    };

    explicit ScriptedBackend(platform::Clock& clock);
    ~ScriptedBackend() override;

    // What the server knows. A request is answered from these when it is answered, not when it is made.
    std::string token = "test-token";
    std::string social_name = "Ann Example";
    std::string verification = "test-verification";
    std::string short_link = "http://127.0.0.1:7350/l/0123456789";
    PlayerRecord player{.id = "100001", .name = "Ann", .first_name = "Ann", .tutorial_done = true};
    PlayersAllRecord all;
    ConfigRecord config;  // At first, an offset of 0 for each lobby.
    EventRecord event;
    platform::Vault vault;
    std::map<RoomType, std::vector<platform::RoomInfo>> rooms;
    // The messages that answer "checkDB". Nothing: "dbCheckDone2", then a close-only "dbCheckDone" for `player`.
    std::optional<std::vector<platform::Message>> sign_in_replies;

    // These go before the members above. A record without a "key" gets it on the way out.
    void setRecord(std::string_view table, std::string_view key, const platform::Json& record);
    // By path, whatever the query. "/links/resolve" answers with an invitation link's id.
    void setPage(std::string_view path, std::string body);

    // What the game did, in order.
    std::vector<Request> requests;
    // The targets of the pages asked for at an address that a server named.
    std::vector<std::string> named_by_server;
    std::vector<platform::JoinRequest> joins;
    std::vector<platform::RangeQuery> range_queries;
    MessageLog sent;
    std::vector<std::string> subjects(Ask kind) const;

    // Each of these is about the requests of a kind whose subject contains `subject`.
    // They wait unanswered, until they are released or the game gives up.
    void hold(Ask kind, std::string_view subject = "");
    void fail(Ask kind, std::string_view subject = "", const platform::Error& error = {"Scripted failure"});
    // Ends the holding, and answers those that have waited; they fail if told to meanwhile.
    void release(Ask kind, std::string_view subject = "");
    void stopFailing(Ask kind);

    // Each of these is about the room of that type that was joined last and is still open.
    bool isJoined(RoomType type) const;
    // Fails the test if there is no such room.
    void push(RoomType type, const platform::Message& message);
    template <typename... Args>
    void push(RoomType type, std::string_view message_type, const Args&... args) {
        push(type, platform::Message::of(message_type, args...));
    }
    // A frame as it stands, as no honest server writes it, with the room's channel in place of each "CHANNEL".
    void pushFrame(RoomType type, std::string_view frame);
    void dropRoom(RoomType type);
    void dropSocket(platform::Socket::Ending ending = platform::Socket::Ending::kDropped);

    void fetch(const platform::WebRequest& request, const platform::Owner& owner,
               std::function<void(const platform::Result<std::string>&)> reply) override;
    std::unique_ptr<platform::Socket> openSocket(const std::string& url, platform::Socket::Events events) override;

private:
    class Line;
    using Respond = std::function<void(const std::optional<platform::Error>& failure)>;

    struct Waiting {
        Request request;
        Respond respond;
    };

    void take(const Request& request, Respond respond);
    void answer(const Waiting& waiting);
    platform::Result<std::string> page(const Request& request) const;
    platform::Result<platform::Json> record(const std::string& table, const std::string& key) const;

    platform::Clock& clock_;
    std::map<std::string, std::string> records_;  // JSON, by subject.
    std::map<std::string, std::string> pages_;
    std::vector<Request> holds_;
    std::vector<std::pair<Request, platform::Error>> failures_;
    std::vector<Waiting> waiting_;
    platform::Ref<Line> line_;
};

}  // namespace quorvale::test
