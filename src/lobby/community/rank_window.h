#pragma once

#include "common/rank_ladder.h"
#include "common/records.h"
#include "common/widgets/window.h"

namespace quorvale {

class AppRoot;

// Offers the ranks of the ladder, one at a time.
class RankWindow : public Window {
public:
    explicit RankWindow(AppRoot& hub);

    // Reads the own record again.
    void reload();

private:
    void showLadder(const PlayerRecord& player);
    void showOffer(const Rank& rank);

    AppRoot& hub_;
};

}  // namespace quorvale
