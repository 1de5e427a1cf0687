/*
 * Declares a window whose public methods receive the answers to what its private ones ask.
 * showValid and showInvalid answer a check, while showWrongCode, reveal and showItemGiven answer a
 * redemption.
 */
#pragma once

#include <string_view>

#include "common/widgets/field.h"
#include "shell/app_root.h"

namespace quorvale {

// Checks one code and redeems another, each by a task of its own.
class GiftCodeWindow : public Window {
public:
    explicit GiftCodeWindow(AppRoot& hub);

    void showValid() { showStatus("This code is valid.", theme::kMint); }
    void showInvalid() { showStatus("This code is not valid.", theme::kCoral); }

    void showWrongCode();
    void reveal(Unread, const ItemCode& item);
    void showItemGiven();

    void close() override { shrinkAway({}, 0.5); }

private:
    void onCheckTap();
    void onOkTap();
    void call(std::string_view task, const InputField& code);
    void showStatus(std::string_view text, Color color);
    void setRedeeming(bool redeeming);

    AppRoot& hub_;
    // Must stay declared ahead of the field, button, spinner and note that follow, because their
    // initialisers add them to it.
    Node& redeem_panel_;
    InputField& redeem_field_;
    Button& ok_btn_;
    Spinner& loader_;
    TextField& redeem_note_;
    InputField& check_field_;
    TextField& status_;
    TextField* reveal_note_ = nullptr;  // Null until the reveal.
};

}  // namespace quorvale
