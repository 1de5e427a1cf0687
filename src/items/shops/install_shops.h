#pragma once

namespace quorvale {

class AppRoot;

// The shops, the storage and the list of the uniques' owners.
void installShops(AppRoot& hub);

}  // namespace quorvale
