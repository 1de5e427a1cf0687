#pragma once

#include <string_view>

#include "common/online_player_entry.h"
#include "common/widgets/theme.h"

namespace quorvale {

// A player's badge and name on the colours of their skin.
class OnlinePlayerRow : public Node {
public:
    OnlinePlayerRow(Stage& stage, double width, const OnlinePlayerEntry& entry);

    const PlayerId& player() const { return player_; }
    TextField& nameText() const { return name_; }

    // Black on white, whatever the skin.
    void clean();
    // A line of the chat's smileys, or the code of an emoji. Ignored while one shows.
    void showSmiley(std::string_view type);

    Signal<> chosen;

private:
    void addRunner();

    PlayerId player_;
    Box& background_;
    Node& ornament_;
    TextField& name_;
    Sprite& smiley_;
    bool smiley_showing_ = false;
};

}  // namespace quorvale
