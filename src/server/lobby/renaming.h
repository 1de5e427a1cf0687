#pragma once

#include "server/realm.h"

namespace quorvale::server {

// A new name, without colours, for one rename item.
class Renaming : public platform::Owner {
public:
    explicit Renaming(Realm& realm);

private:
    void rename(Member& member, const std::string& typed);

    Realm& realm_;
};

}  // namespace quorvale::server
