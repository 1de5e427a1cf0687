#pragma once

#include <cstdint>
#include <string>

#include "server/realm.h"

namespace quorvale::server {

// Calls between two players of one city, and the relay that carries their voices to each other and to nobody else.
class PhoneCalls : public platform::Owner {
public:
    explicit PhoneCalls(Realm& realm);

private:
    void tryCall(Member& caller, const std::string& number);
    void acceptCall(Member& member, const std::string& number);
    void joinVoice(Member& member, const std::string& developer_key, const std::string& group);
    void relay(Member& member, const std::string& kind, const std::string& data);

    Realm& realm_;
    std::int64_t calls_started_ = 0;
};

}  // namespace quorvale::server
