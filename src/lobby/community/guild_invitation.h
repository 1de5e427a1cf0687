#pragma once

#include <string>

#include "common/widgets/window.h"

namespace quorvale {

class AppRoot;

// Asks the player into a guild. Closing it says no.
class GuildInvitation : public Window {
public:
    GuildInvitation(AppRoot& hub, std::string id, const std::string& guild_html, const std::string& inviter_html);

    void close() override;

private:
    void answer(std::string_view type);

    AppRoot& hub_;
    std::string id_;
};

}  // namespace quorvale
