/*
 * Declares a window that requests one board at a time and rebuilds its rows from the server's
 * JSON.
 */
#pragma once

#include <cstddef>
#include <string>

#include "common/leaderboard_entry.h"
#include "common/widgets/window.h"

namespace quorvale {

class AppRoot;

// The top ten of one of six rankings.
class LeaderboardWindow : public Window {
public:
    explicit LeaderboardWindow(AppRoot& hub);

    void showRanking(const std::string& json);

private:
    void request(std::size_t board);
    void addRow(std::size_t place, const LeaderboardEntry& entry);

    AppRoot& hub_;
    Node& header_;
    Node& rows_;
    // An index into the table of boards, which must stay below its length.
    std::size_t board_ = 0;
};

}  // namespace quorvale
