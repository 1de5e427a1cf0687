#pragma once

#include <cstdint>
#include <string>

#include "common/auction_records.h"
#include "common/widgets/balance_pill.h"
#include "common/widgets/field.h"
#include "common/widgets/profile_picture.h"
#include "common/widgets/waiting_overlay.h"

namespace quorvale {

class AppRoot;

// One auction as it was read: a bid field while it runs, the result and a claim button once it has ended.
class AuctionDetail : public Node {
public:
    static constexpr Size kSize{376, 250};

    AuctionDetail(AppRoot& hub, const AuctionRecord& auction, WaitingOverlay& waiting);

    void showOwnTotal(std::int64_t total);
    void showOwnBestBid(std::int64_t total, const std::string& own_name);

private:
    void addBidding(const AuctionRecord& auction);
    void addResult(const AuctionRecord& auction);

    AppRoot& hub_;
    WaitingOverlay& waiting_;
    ProfilePicture* best_picture_;
    TextField* best_name_;
    BalancePill* best_bid_;
    BalancePill* own_total_;
    InputField* bid_field_ = nullptr;  // While it runs.
};

}  // namespace quorvale
