#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "platform/clock.h"
#include "server/settings.h"

namespace quorvale::server {

// What is left of a Rate: a bucket that starts full and refills steadily.
class Allowance {
public:
    explicit Allowance(Rate rate) : rate_(rate), left_(rate.burst) {}

    // Takes nothing if less than `amount` is left.
    bool take(platform::Duration now, double amount = 1) {
        if (leftAt(now) < amount) return false;
        left_ = leftAt(now) - amount;
        taken_at_ = now;
        return true;
    }
    double leftAt(platform::Duration now) const {
        return std::min(rate_.burst, left_ + platform::toSeconds(now - taken_at_) * rate_.per_second);
    }

private:
    Rate rate_;
    double left_;
    platform::Duration taken_at_{};
};

// An Allowance for each key, such as an address or a player. A key is forgotten once its bucket is full again: those
// are looked for only when the keys have doubled since the last look, so that a take costs the same however many keys
// a slow rate keeps.
class Allowances {
public:
    explicit Allowances(Rate rate) : rate_(rate) {}

    bool take(platform::Duration now, const std::string& key) {
        if (allowances_.size() >= look_at_) {
            std::erase_if(allowances_, [&](const auto& entry) { return entry.second.leftAt(now) >= rate_.burst; });
            look_at_ = std::max(kFewest, 2 * allowances_.size());
        }
        return allowances_.try_emplace(key, rate_).first->second.take(now);
    }
    // Whether take would succeed just now.
    bool has(platform::Duration now, const std::string& key) const {
        const auto allowance = allowances_.find(key);
        return allowance == allowances_.end() ? rate_.burst >= 1 : allowance->second.leftAt(now) >= 1;
    }

private:
    static constexpr std::size_t kFewest = 64;

    Rate rate_;
    std::map<std::string, Allowance> allowances_;
    std::size_t look_at_ = kFewest;
};

}  // namespace quorvale::server
