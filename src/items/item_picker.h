#pragma once

#include <optional>

#include "items/item_grid.h"

namespace quorvale {

// Picks one item for the lottery, the storage or an auction. Whoever opened it hears once: the code, or nothing if it
// was closed.
class ItemPicker : public ItemGrid {
public:
    using Answer = platform::Callback<std::optional<ItemCode>>;

    ItemPicker(AppRoot& hub, Answer answer);

    // Call one of these two. A pick from the vault must still be owned.
    void fillFromVault() { showVaultWhenRefreshed(); }
    void fillFromStorage(const ItemCounts& stored);

    void close() override { finish(std::nullopt); }

private:
    void pick(const ItemCode& code) override;
    void finish(std::optional<ItemCode> code);

    Answer answer_;
    bool from_storage_ = false;
};

}  // namespace quorvale
