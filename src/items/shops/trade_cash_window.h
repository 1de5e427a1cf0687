#pragma once

#include <string>

#include "common/shop_records.h"
#include "common/widgets/bar_scroll_list.h"
#include "shell/app_root.h"

namespace quorvale {

// Sells what the server's catalogue lists, for green cash.
class TradeCashWindow : public Window {
public:
    explicit TradeCashWindow(AppRoot& hub);

    void showReply(const std::string& html);

private:
    void load();
    void showRows(const PaidCatalogRecord& catalog);

    AppRoot& hub_;
    platform::Connection lobby_;
    BarScrollList& list_;
};

}  // namespace quorvale
