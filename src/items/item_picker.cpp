/*
 * Hands its caller the picked code, or nothing on close, and then removes itself.
 */
#include "items/item_picker.h"

#include <utility>

namespace quorvale {

ItemPicker::ItemPicker(AppRoot& hub, Answer answer) : ItemGrid(hub, "Pick an item"), answer_(std::move(answer)) {}

void ItemPicker::fillFromStorage(const ItemCounts& stored) {
    from_storage_ = true;
    showChoices(stored);
}

void ItemPicker::pick(const ItemCode& code) {
    // stillOwns looks in the vault's records, which say nothing about items from the storage.
    if (from_storage_ || stillOwns(code)) finish(code);
}

void ItemPicker::finish(std::optional<ItemCode> code) {
    answer_(std::move(code));
    remove();
}

}  // namespace quorvale
