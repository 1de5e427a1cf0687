#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/widgets/touch_scroll_panel.h"
#include "common/widgets/window.h"
#include "platform/json_fwd.h"
#include "platform/result.h"
#include "trade/auction_detail.h"

namespace quorvale {

class AppRoot;

// The auction house: the list, and from there one auction.
class AuctionWindow : public Window {
public:
    explicit AuctionWindow(AppRoot& hub);

    void showUpdate(const std::optional<std::string>& kind, std::optional<std::int32_t> amount,
                    const std::optional<std::string>& name);

private:
    void reload();
    // Ends the wait, and tells the player if the read failed.
    bool accept(const platform::Result<platform::Json>& read);
    void showList(const platform::Json& records);

    AppRoot& hub_;
    TouchScrollPanel& list_;
    std::optional<std::string> auction_id_;  // Nothing while the list shows.
    Ref<AuctionDetail> detail_;
    Owner reading_;
};

}  // namespace quorvale
