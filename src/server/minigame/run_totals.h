#pragma once

#include <string>

#include "server/realm.h"

namespace quorvale::server {

// Takes the totals of single-player runs, and rewards a new best. The server doesn't see the run: all it can tell is
// whether there was time for it, since the player came in or last reported one.
class RunTotals : public platform::Owner {
public:
    explicit RunTotals(Realm& realm);

private:
    void report(Member& member, const std::string& total_text);

    Realm& realm_;
};

}  // namespace quorvale::server
