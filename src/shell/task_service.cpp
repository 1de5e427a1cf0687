/*
 * Runs server tasks by joining a room of the task type, with the task's name and arguments as the
 * join data. Messages from such a room go to the hub's task routes, where the constructor has
 * bound the handlers for alerts, bans and record refreshes.
 */
#include "shell/task_service.h"

namespace quorvale {

platform::JoinRequest taskRequest(std::string_view task, platform::Fields arguments, bool visible) {
    arguments.emplace(join_key::kTask, std::string(task));
    return {
        .room_type = std::string(roomTypeWord(RoomType::kTask)), .visible = visible, .join_data = std::move(arguments)};
}

TaskService::TaskService(AppRoot& hub) : hub_(hub) {
    // After a new start-up the code sent last is forgotten, so it can be sent once more.
    hub.events.started_up.connect(*this, [this] { last_reward_code_.clear(); });

    Routes& routes = hub.task_routes;
    routes.on(msg::kAlert, *this, [&hub](const std::string& html) { hub.dialogs.alert(html); });
    routes.on(msg::kCongratz, *this, [&hub](const std::string& html) {
        hub.dialogs.alert(html);
        hub.dialogs.celebrate();
    });
    routes.on(msg::kRefresh, hub.records, &Records::refreshRecords);
    routes.on(msg::kBanned, *this, [&hub](const std::string& name, const std::string& reason) {
        hub.dialogs.alert("Done. Banned: " + name + " For " + reason);
    });
    routes.on(msg::kUnbanned, *this, [&hub](const std::string& name) { hub.dialogs.alert("Done. Ubanned: " + name); });
}

// The join's reply belongs to the caller's owner, but the message handler belongs to this service.
// The handler is attached before the caller's reply runs, and that reply, if given, gets failures
// as well as rooms.
void TaskService::call(const platform::Client& client, std::string_view task, platform::Fields arguments, bool visible,
                       const Owner& owner, platform::Reply<platform::Connection> joined) {
    client.createJoinRoom(taskRequest(task, std::move(arguments), visible), owner,
                          [this, joined = std::move(joined)](const platform::Result<platform::Connection>& room) {
                              if (room) {
                                  room->onMessage(*this,
                                                  [this](const auto& message) { hub_.task_routes.dispatch(message); });
                              } else {
                                  platform::logWarning("a task room can't be joined: ", room.error().text);
                              }
                              if (joined) joined(room);
                          });
}

void TaskService::giveItem(const std::string& code) {
    // The exchange stores the new code while it compares the old one: A, A sends once, but A, B, A
    // sends three times. An empty code returns before the exchange and leaves the stored one
    // alone.
    if (code.empty() || std::exchange(last_reward_code_, code) == code) return;
    call(hub_.net.first_client, task::kGiveItem, {{std::string(join_key::kCode), code}}, false, *this);
}

}  // namespace quorvale
