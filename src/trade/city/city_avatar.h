#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "common/city_player.h"
#include "common/widgets/stick_figure.h"
#include "trade/city/object_layer.h"

namespace quorvale {

class ChatBubble;
class ItemIcon;
class LevelBadge;

// A player on the city's map: the figure with its name, level and bubble, and its walk from tile to tile.
class CityAvatar : public MapItem {
public:
    struct Step {
        Tile to;
        Duration time;
    };

    CityAvatar(Stage& stage, std::string_view name);

    void setLook(const CityLook& look);
    const Outfit& outfit() const { return figure_.outfit(); }
    AvatarPose pose() const { return figure_.pose(); }
    void setAction(const CityAction& action);
    const CityAction& action() const { return action_; }
    void say(std::string_view html_line);

    // At once; a walk under way is forgotten.
    void standOn(Tile tile);
    // The path starts beside pathEnd, and follows the walk under way without a pause.
    void walk(const std::vector<Tile>& path);
    bool isWalking() const { return walking_; }
    std::size_t stepsAhead() const { return path_.size(); }
    // Where the last step begun ends.
    Tile tile() const { return tile_; }
    Tile pathEnd() const { return path_.empty() ? tile_ : path_.back(); }

    // As each step begins, before `tile` changes; with nothing when the walk has ended.
    Signal<const std::optional<Step>&> stepping;

private:
    void step();
    void showPose();

    StickFigure& figure_;
    ItemIcon& offered_item_;
    LevelBadge& badge_;
    ChatBubble& bubble_;
    CityAction action_;
    Facing facing_ = Facing::kRight;
    Tile tile_;
    std::deque<Tile> path_;
    bool walking_ = false;
    Owner next_step_;
};

}  // namespace quorvale
