#pragma once

namespace quorvale {

class AppRoot;

// The code event, polls, achievements, invitations and the sign-in notice.
void installEvents(AppRoot& hub);

}  // namespace quorvale
