/*
 * Declares a window for one player, built for an id and given its figures later through fill,
 * which takes them as separate values; the card keeps a reference to the hub, which must outlive
 * it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "common/ids.h"
#include "common/message_args.h"
#include "common/widgets/window.h"

namespace quorvale {

class AppRoot;

// A player's public stats, and what can be done about them.
class PlayerCard : public Window {
public:
    PlayerCard(AppRoot& hub, const PlayerId& player);

    void fill(const PlayerId& player, const std::string& name, std::int32_t level, Unread skin, std::int32_t coins,
              std::int32_t trust, std::int32_t reports, const std::string& status, bool verified, Unread in_guild,
              const std::string& url);

private:
    void addIdLine(const PlayerId& player);
    void addActions(const PlayerId& player, const std::string& url);

    AppRoot& hub_;
};

}  // namespace quorvale
