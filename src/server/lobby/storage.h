#pragma once

#include "server/bundle.h"
#include "server/realm.h"

namespace quorvale::server {

// Moves items in bulk between a player's vault and storage, and converts claws.
class Storage : public platform::Owner {
public:
    explicit Storage(Realm& realm);

private:
    void store(Member& member, const std::string& answer, const std::string& transfer);
    void takeOut(Member& member, const std::string& answer, const std::string& transfer);
    void convertClaws(Member& member, const std::string& answer, const std::string& name);
    // Runs `work` as a transaction if the answer is yes, and replies either way. It gives back what is to be shown as
    // received.
    void carryOut(Member& member, const std::string& answer, std::string_view success,
                  const std::function<Bundle()>& work);

    Realm& realm_;
};

}  // namespace quorvale::server
