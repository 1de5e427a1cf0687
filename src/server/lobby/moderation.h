#pragma once

#include <functional>
#include <string>

#include "server/realm.h"

namespace quorvale::server {

// The moderators' commands. From a player whose record gives no such role they do nothing.
class Moderation : public platform::Owner {
public:
    explicit Moderation(Realm& realm);

private:
    template <typename... Params>
    void route(std::string_view type, void (Moderation::*command)(Member&, Params...));
    bool moderates(const Member& member) const;

    void alert(Member& member, const std::string& html);
    void tellModerators(Member& member, const std::string& html);
    void tellAll(Member& member, const std::string& html);
    void clearChat(Member& member, const std::string& name_html);
    void setVolume(Member& member, const std::string& number);
    void ban(Member& member, const std::string& target);
    void unban(Member& member, const std::string& target);
    void setSkin(Member& member, const std::string& target, const ItemCode& skin);
    void setBadge(Member& member, const std::string& target, double level);

    // Runs `work` on the player whose id was typed, tells the moderator how it went, and has the player's game reload.
    void change(Member& member, const std::string& target, std::string_view outcome,
                const std::function<void(const PlayerRecord&)>& work);

    Realm& realm_;
};

}  // namespace quorvale::server
