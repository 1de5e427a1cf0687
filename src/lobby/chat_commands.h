#pragma once

#include <string>

namespace quorvale {

class AppRoot;

// Runs the line if it is a slash command that the player's role may use. False if it is to go out as a chat line.
bool runChatCommand(AppRoot& hub, const std::string& line);

}  // namespace quorvale
