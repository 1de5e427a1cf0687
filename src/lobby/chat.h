#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shell/app_root.h"

namespace quorvale {

class ChatInput;
class ChatPanel;

// The lobby's chat, and the private chat that takes its place during a trade: hub.feature<Chat>().
class Chat : public Owner {
public:
    explicit Chat(AppRoot& hub);

    // Runs the line as a command, or sends it to the lobby or the trade partner. False if the cool-down held it back.
    bool sendLobbyChat(const std::string& line);
    // Appends it as it is, with a sound and a nudge. A line of its own is a <p>.
    void showChatLine(const std::string& html);
    // In silence, and only for the roles that see notices.
    void showNotice(const std::string& html);

    // Puts the chat's text aside, where public lines are added to it, and shows the private chat's heading.
    // Until it stops, typed lines go to the marketplace room, whose "chatMsg" lines are routed here and shown.
    void startPrivateChatWith(std::int32_t partner, const std::string& name_html);
    // Brings the kept public chat back. Does nothing while no private chat is open.
    void stopPrivateChat();
    // Stops it, but leaves the private conversation on screen and drops the kept public chat.
    void stopPrivateChatKeepingText();
    // The partner's number in the marketplace room, while a private chat is open.
    std::optional<std::int32_t> partner() const { return partner_; }

private:
    void addRoutes();
    void submit();
    void showPublicLine(const std::string& html);
    void followLink(const std::string& link);
    void setVolume(const std::string& number);

    AppRoot& hub_;
    ChatPanel& panel_;
    ChatInput& input_;
    std::optional<std::int32_t> partner_;
};

}  // namespace quorvale
