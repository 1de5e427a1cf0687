#pragma once

#include <string>
#include <vector>

#include "common/widgets/bar_scroll_list.h"
#include "lobby/online_player_row.h"
#include "shell/app_root.h"

namespace quorvale {

// Who is in the lobby, in the order of their arrival. A tap on a row opens that player's card.
class OnlinePlayersList : public BarScrollList {
public:
    OnlinePlayersList(AppRoot& hub, Rect rect);

    const std::vector<OnlinePlayerRow*>& rows() const { return rows_; }

private:
    void addPlayer(const PlayerId& player, const std::string& entry_text);
    void removePlayer(const PlayerId& player);
    void removeAllPlayers();
    void showSmileyOf(const PlayerId& player, const std::string& type);
    void refreshList(const platform::Message& triples);

    OnlinePlayerRow& addRow(Node& parent, const OnlinePlayerEntry& entry);
    OnlinePlayerRow* find(const PlayerId& player) const;
    void orderPlayers();

    AppRoot& hub_;
    double left_;
    std::vector<OnlinePlayerRow*> rows_;
    // The rows of "refreshplist", which stand below the others and are touched by nothing else.
    Ref<Node> refreshed_;
};

}  // namespace quorvale
