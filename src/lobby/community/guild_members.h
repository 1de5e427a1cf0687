#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/guild_record.h"
#include "common/widgets/theme.h"

namespace quorvale {

// A guild's members, each with the buttons that the viewer's office allows.
class GuildMembers : public Node {
public:
    using Request = std::function<void(std::string_view type, const std::string& member_id)>;

    GuildMembers(Stage& stage, Rect area, const GuildRecord& guild, const PlayerId& viewer, const Request& request);
};

}  // namespace quorvale
