#pragma once

namespace quorvale {

class AppRoot;

// The offer trade and the trade log. The lobby must be installed first.
void installOffers(AppRoot& hub);

}  // namespace quorvale
