#include "server/net/connection_count.h"

namespace quorvale::server {

ConnectionCount::Ticket ConnectionCount::admit(const std::string& address, std::size_t most_for_address) {
    if (open_ >= most_) return nullptr;
    const auto entry = open_by_address_.try_emplace(address).first;
    if (entry->second >= most_for_address) return nullptr;

    ++open_;
    ++entry->second;
    return Ticket(this, [this, entry](const void*) {
        --open_;
        if (--entry->second == 0) open_by_address_.erase(entry);
    });
}

}  // namespace quorvale::server
