#pragma once

namespace quorvale {

class AppRoot;

// Stops at the already-open screen if another copy of the game runs; otherwise ends with the social sign-in under way.
void startUpAtLaunch(AppRoot& hub);
// On the way back from the market city: the channel stays claimed, and sign-in resumes with the token that it had.
void startUpAgain(AppRoot& hub);

}  // namespace quorvale
