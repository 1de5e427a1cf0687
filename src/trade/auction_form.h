#pragma once

#include "common/widgets/field.h"
#include "common/widgets/item_icon.h"
#include "common/widgets/waiting_overlay.h"

namespace quorvale {

class AppRoot;

// Starts an auction. It stands on a page of the guild window, centred on its origin, and uses that window's overlay.
class AuctionForm : public Node {
public:
    AuctionForm(AppRoot& hub, WaitingOverlay& busy);

private:
    void chooseItemForAuction();
    void setItem(const ItemCode& code);
    void startMyAuction();

    AppRoot& hub_;
    WaitingOverlay& busy_;
    ItemCode item_;
    ItemIcon* icon_;
    TextField* item_name_;
    InputField* minimum_;
    InputField* minutes_;
};

}  // namespace quorvale
