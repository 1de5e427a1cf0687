#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/guild_record.h"
#include "common/records.h"
#include "common/widgets/window.h"
#include "platform/message.h"

namespace quorvale {

class AppRoot;

// The player's own guild, or the way to found one. guild_window.cpp has what it reads and hears, and guild_pages.cpp
// what it shows.
class GuildWindow : public Window {
public:
    explicit GuildWindow(AppRoot& hub);

    // `kind` is a guild_update.
    void update(const std::string& kind);
    void showAnswer(const std::string& outcome, const std::string& first, const std::optional<std::string>& second);

private:
    enum class Page { kNoGuild, kCreation, kHome, kShop, kAuction, kMembers, kVerification, kServices };

    void enter(Page page);
    void load(std::string_view table, std::string_view key, std::function<void(const platform::Json&)> loaded);
    void loadPlayer();
    void loadGuild();
    void request(const platform::Message& message);
    void confirm(std::string question, std::string_view type);

    void draw();
    void drawNoGuild();
    void drawCreation();
    void drawHome();
    void drawVerification();

    AppRoot& hub_;
    Page page_ = Page::kNoGuild;
    PlayerRecord player_;
    GuildRecord guild_;
};

}  // namespace quorvale
