#pragma once

#include <cstdint>
#include <string>

#include "common/poll_record.h"
#include "server/realm.h"

namespace quorvale::server {

// The world's poll, with one vote for each player. Another question in the world's data starts the count anew.
class Polls : public platform::Owner {
public:
    explicit Polls(Realm& realm);

private:
    void vote(Member& member, const std::string& answer, std::int32_t option_id);
    PollRecord counted() const;

    Realm& realm_;
    const PollRecord poll_;
    const std::string key_;
};

}  // namespace quorvale::server
