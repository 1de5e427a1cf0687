#pragma once

#include <string>
#include <string_view>

#include "common/claw_conversions.h"
#include "common/item_lists.h"
#include "shell/app_root.h"

namespace quorvale {

class ItemPicker;

// Moves items in bulk between the vault and the storage, and converts claws.
class StorageWindow : public Window {
public:
    explicit StorageWindow(AppRoot& hub);

    void showReply(const std::string& html);
    // Not while the server's reply is awaited.
    void close() override;

private:
    struct Direction;

    void onAddTap();
    void onTakeOutTap();
    ItemPicker& openPicker(const Direction& direction);
    void askAmount(const Direction& direction, const ItemCode& code);
    void addConversion(Rect rect, const ClawConversion& conversion);
    void confirm(std::string_view type, std::string text, std::string argument);

    AppRoot& hub_;
    Button* take_out_btn_ = nullptr;
    ItemCounts stored_;  // As last loaded.
};

}  // namespace quorvale
