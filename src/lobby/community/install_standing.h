#pragma once

namespace quorvale {

class AppRoot;

// Player cards, the search, guilds, leaderboards, ranks and renaming.
void installStanding(AppRoot& hub);

}  // namespace quorvale
