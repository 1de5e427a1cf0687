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
    // Takes `amount` however little is left, so that what is left may fall below zero: for a cost that is known only
    // once it has been incurred.
    void spend(platform::Duration now, double amount) {
        left_ = leftAt(now) - amount;
        taken_at_ = now;
    }
    double leftAt(platform::Duration now) const {
        return std::min(rate_.burst, left_ + platform::toSeconds(now - taken_at_) * rate_.per_second);
    }

private:
    Rate rate_;
    double left_;
    platform::Duration taken_at_{};
};

// An Allowance for each key, such as an address or a player. A key is forgotten once its bucket is full again: each
// call looks at a few of the others in turn, so that none walks them all.
class Allowances {
public:
    explicit Allowances(Rate rate) : rate_(rate) {}

    bool take(platform::Duration now, const std::string& key, double amount = 1) {
        forgetSomeFull(now);
        return allowances_.try_emplace(key, rate_).first->second.take(now, amount);
    }
    void spend(platform::Duration now, const std::string& key, double amount) {
        forgetSomeFull(now);
        allowances_.try_emplace(key, rate_).first->second.spend(now, amount);
    }
    double leftAt(platform::Duration now, const std::string& key) const {
        const auto found = allowances_.find(key);
        return found == allowances_.end() ? rate_.burst : found->second.leftAt(now);
    }
    // Whether take would succeed just now.
    bool has(platform::Duration now, const std::string& key) const { return leftAt(now, key) >= 1; }

private:
    static constexpr int kLookedAtPerCall = 2;

    void forgetSomeFull(platform::Duration now) {
        for (int looked = 0; looked < kLookedAtPerCall && !allowances_.empty(); ++looked) {
            auto next = allowances_.upper_bound(last_looked_at_);
            if (next == allowances_.end()) next = allowances_.begin();
            last_looked_at_ = next->first;
            if (next->second.leftAt(now) >= rate_.burst) allowances_.erase(next);
        }
    }

    Rate rate_;
    std::map<std::string, Allowance> allowances_;
    std::string last_looked_at_;
};

}  // namespace quorvale::server
