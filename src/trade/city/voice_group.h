#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "trade/city/market_city.h"

namespace quorvale {

// The own membership of a call's voice group, which the city's room relays. It plays what the others post.
class VoiceGroup : public Owner {
public:
    VoiceGroup(AppRoot& hub, MarketCity& city, const std::string& name);

    // Dropped until the group has confirmed the membership.
    void post(const std::string& packet) const;

private:
    void onPost(std::int32_t peer, const std::string& kind, const std::string& data);

    AppRoot& hub_;
    MarketCity& city_;
    std::optional<std::int32_t> own_peer_;
};

}  // namespace quorvale
