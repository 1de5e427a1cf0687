#pragma once

namespace quorvale {

class AppRoot;

// The falling game with its duels, and the casino.
void installGames(AppRoot& hub);

}  // namespace quorvale
