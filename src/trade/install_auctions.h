#pragma once

namespace quorvale {

class AppRoot;

// Coin gifts, auctions and the lottery.
void installAuctions(AppRoot& hub);

}  // namespace quorvale
