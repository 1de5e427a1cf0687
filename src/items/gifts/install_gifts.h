#pragma once

namespace quorvale {

class AppRoot;

// Boxes, the daily gift, scratch cards, gift codes, and the notice of an item received.
void installGifts(AppRoot& hub);

}  // namespace quorvale
