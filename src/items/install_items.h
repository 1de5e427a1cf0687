#pragma once

namespace quorvale {

class AppRoot;

// The inventory, and the view of another player's items.
void installItems(AppRoot& hub);

}  // namespace quorvale
