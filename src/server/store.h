#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json_fwd.h"

namespace quorvale::server {

// Thrown inside Realm::transact to undo everything done there. The text tells the player why.
struct Refusal {
    std::string text;
};

// The world's SQLite file, as JSON records by table and key. A table comes to be with its first record, and no game
// can read it unless Tables says so. Writes are allowed only inside Realm::transact.
class Store {
public:
    std::optional<platform::Json> get(std::string_view table, std::string_view key) const;
    bool has(std::string_view table, std::string_view key) const;
    void put(std::string_view table, std::string_view key, const platform::Json& record);
    void erase(std::string_view table, std::string_view key);
    // In ascending order.
    std::vector<std::string> keys(std::string_view table, std::string_view prefix = "") const;

    // 1, then 2, and so on, for each counter.
    std::int64_t nextNumber(std::string_view counter);
};

}  // namespace quorvale::server
