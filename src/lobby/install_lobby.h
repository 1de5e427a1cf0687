#pragma once

namespace quorvale {

class AppRoot;

// The side panel with its chat and online list, the avatars, and the lobby's pop-ups.
void installLobby(AppRoot& hub);

}  // namespace quorvale
