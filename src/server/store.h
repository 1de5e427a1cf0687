#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json_fwd.h"
#include "platform/result.h"

namespace quorvale::server {

class Database;
class OnePath;

// Thrown inside Realm::transact to undo everything done there. The text tells the player why.
struct Refusal {
    std::string text;
};

// The world's SQLite file, as JSON records by table and key. A table comes to be with its first record, and no game
// can read it unless Tables says so. Writes are allowed only inside Realm::transact.
class Store {
public:
    // Makes the file and its folder if they are missing. An error is one line, and leaves the file as it was. Another
    // path to a file that is open (see OnePath) is refused, as is a file that is not empty but has no tables.
    static platform::Result<std::unique_ptr<Store>> open(std::string_view path);

    // `path` is held for as long as the database is open.
    explicit Store(std::unique_ptr<Database> database, std::unique_ptr<OnePath> path = nullptr);
    ~Store();

    std::optional<platform::Json> get(std::string_view table, std::string_view key) const;
    bool has(std::string_view table, std::string_view key) const;
    void put(std::string_view table, std::string_view key, const platform::Json& record);
    void erase(std::string_view table, std::string_view key);
    // In ascending order.
    std::vector<std::string> keys(std::string_view table, std::string_view prefix = "") const;
    // The last `count` of those, the last first, reading no others.
    std::vector<std::string> lastKeys(std::string_view table, std::string_view prefix, std::size_t count) const;

    // 1, then 2, and so on, for each counter.
    std::int64_t nextNumber(std::string_view counter);

    // See Realm::transact.
    platform::Result<> transact(const std::function<void()>& work);
    // Only inside a transaction. Runs `action` once all of it is committed, and never if it is undone.
    void afterCommit(std::function<void()> action);
    // Runs as the last part of the outermost transaction, when its outcome can be seen whole.
    void beforeCommit(std::function<void()> action);

    // For the ledger, the players and the accounts, which have tables of their own.
    Database& database() const { return *database_; }

private:
    // Before the database, so that it goes after.
    std::unique_ptr<OnePath> path_;
    std::unique_ptr<Database> database_;
    int depth_ = 0;
    std::vector<std::function<void()>> before_commit_;
    std::vector<std::function<void()>> after_commit_;
};

}  // namespace quorvale::server
