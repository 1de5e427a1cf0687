#pragma once

namespace quorvale {

class AppRoot;

// Gives the hub every feature of the game. Call it once, before the hub starts up.
void installFeatures(AppRoot& hub);

}  // namespace quorvale
