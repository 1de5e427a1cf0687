#pragma once

#include <string>
#include <string_view>

#include "server/realm.h"

namespace quorvale::server {

// A game reports every achievement whose picture it shows, earned or not. One is granted, once, only if the server
// can see for itself that it is true.
class AchievementReports : public platform::Owner {
public:
    explicit AchievementReports(Realm& realm);

private:
    void report(Member& member, const std::string& word);
    bool isTrue(std::string_view id, const Member& member) const;
    bool ownsOnlyKept(std::string_view id, const PlayerId& player) const;

    Realm& realm_;
};

}  // namespace quorvale::server
