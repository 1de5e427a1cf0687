#include "server/store.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "common/item_lists.h"
#include "platform/json.h"
#include "platform/string_tools.h"
#include "server/database.h"
#include "server/guard.h"
#include "server/one_path.h"

namespace quorvale::server {
namespace {

using platform::concat;

constexpr std::string_view kInMemory = ":memory:";
constexpr std::int64_t kApplicationId = 0x51766C65;  // "Qvle"

// Each brings a world from the version before it to its own, which is its place here counted from 1. A new world
// takes them all.
constexpr std::string_view kSchemaSteps[] = {
    R"(
        CREATE TABLE records (name TEXT, key TEXT, json TEXT NOT NULL, PRIMARY KEY (name, key)) WITHOUT ROWID;
        CREATE TABLE counters (name TEXT PRIMARY KEY, last INTEGER NOT NULL) WITHOUT ROWID;
        CREATE TABLE players (id TEXT PRIMARY KEY, name_key TEXT UNIQUE, chat_key TEXT UNIQUE, json TEXT NOT NULL);
        CREATE TABLE accounts (player TEXT PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE, name TEXT NOT NULL);
        CREATE TABLE holdings (kind TEXT, holder TEXT, asset TEXT, count INTEGER NOT NULL,
                               PRIMARY KEY (kind, holder, asset)) WITHOUT ROWID;
        CREATE INDEX holdings_by_asset ON holdings (asset);
    )",
    // The looks of the names of players and guilds, and the rule that each kind's were worked out by.
    R"(
        CREATE TABLE name_looks (kind TEXT, holder TEXT, look TEXT, PRIMARY KEY (kind, holder, look)) WITHOUT ROWID;
        CREATE INDEX name_looks_by_look ON name_looks (kind, look);
        CREATE TABLE look_rules (kind TEXT PRIMARY KEY, rule TEXT NOT NULL) WITHOUT ROWID;
    )",
    // What the leaderboards rank, in indexes that hold each board in its order, worked out once from the records.
    // The units of items count each item up to the largest count a list shows.
    R"(
        CREATE INDEX holdings_by_count ON holdings (asset, kind, count DESC, length(holder), holder);
        CREATE TABLE standings (board TEXT, player TEXT, score INTEGER NOT NULL,
                                PRIMARY KEY (board, player)) WITHOUT ROWID;
        CREATE INDEX standings_by_score ON standings (board, score DESC, length(player), player);
        CREATE TABLE guild_popularity (guild TEXT PRIMARY KEY, likes INTEGER NOT NULL) WITHOUT ROWID;
        CREATE INDEX guild_popularity_by_likes ON guild_popularity (likes DESC, guild);

        INSERT INTO standings SELECT 'time', key, CAST(json AS INTEGER) FROM records WHERE name = 'play_time';
        INSERT INTO standings SELECT 'score', key, sum(points) FROM (
            SELECT key, CAST(coalesce(json_extract(json, '$.score'), 0) AS INTEGER) AS points
                FROM records WHERE name = 'highscores'
            UNION ALL SELECT key, CAST(coalesce(json_extract(json, '$.points'), 0) AS INTEGER)
                FROM records WHERE name = 'duel_points'
        ) GROUP BY key;
        INSERT INTO standings SELECT 'units', holder, sum(min(count, 999999999999)) FROM holdings
            WHERE kind IN ('vault', 'storage') AND substr(asset, 1, 1) != '$' GROUP BY holder;
        INSERT INTO guild_popularity SELECT guilds.key, (
            SELECT count(*) FROM records WHERE name = 'guild_likes' AND key >= guilds.key || ':'
                AND key < guilds.key || ';'
        ) FROM records AS guilds WHERE name = 'guildDB';
    )",
    // Of each holding, how much stays with its player: what the house gave them to start with, and what they bought,
    // opened or won with that. Worlds made before hold none.
    R"(
        CREATE TABLE kept (kind TEXT, holder TEXT, asset TEXT, count INTEGER NOT NULL,
                           PRIMARY KEY (kind, holder, asset)) WITHOUT ROWID;
    )",
};
static_assert(kLargestListedCount == 999'999'999'999, "the units of items are counted up to it");
constexpr std::int64_t kSchemaVersion = std::ssize(kSchemaSteps);

// Only reads, so that a file that is refused stays as it is.
void checkExisting(Database& database) {
    if (database.integer("PRAGMA application_id") != kApplicationId) throw std::runtime_error("it is not a world");
    if (database.integer("PRAGMA user_version") > kSchemaVersion) {
        throw std::runtime_error("it was written by a newer version of Quorvale");
    }
    // The first page of each table. A walk through the whole file, as an integrity check takes, would make the start
    // grow with the players; damage further in is found when it is read, and fails only what reads it.
    for (const std::string& table : database.column("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        database.rows(concat("SELECT 1 FROM \"", platform::replaceAll(table, "\"", "\"\""), "\" LIMIT 1"));
    }
}

// Once, by whichever program opens the world first.
void upgrade(Database& database) {
    database.run("BEGIN IMMEDIATE");
    try {
        std::string steps;
        for (std::int64_t version = database.integer("PRAGMA user_version"); version < kSchemaVersion; ++version) {
            steps += kSchemaSteps[version];
        }
        database.run(concat(steps, "PRAGMA application_id = ", kApplicationId,
                            "; PRAGMA user_version = ", kSchemaVersion, "; COMMIT"));
    } catch (const std::runtime_error&) {
        if (database.inTransaction()) database.run("ROLLBACK");
        throw;
    }
}

std::unique_ptr<Database> openDatabase(const std::string& path, bool in_memory) {
    auto database = std::make_unique<Database>(path);
    if (database->integer("SELECT count(*) FROM sqlite_master") == 0) {
        // A world's file seen without its journal shows no tables, and so may another program's.
        if (!in_memory && std::filesystem::file_size(path) != 0) {
            throw std::runtime_error("it is not empty, yet it has no tables");
        }
    } else {
        checkExisting(*database);
    }
    database->run("PRAGMA synchronous = FULL");
    // A new world is made whole in the file before it has a journal of its own, so that it is never seen half made.
    if (database->integer("PRAGMA user_version") < kSchemaVersion) upgrade(*database);
    database->run("PRAGMA journal_mode = WAL");
    database->tidyUpOnClose();
    return database;
}

}  // namespace

platform::Result<std::unique_ptr<Store>> Store::open(std::string_view path) {
    const auto failure = [path](std::string_view reason) {
        return platform::Error{concat("can't open ", path, ": ", reason)};
    };
    try {
        if (path == kInMemory) return std::make_unique<Store>(openDatabase(std::string(path), true));
        const std::filesystem::path file(path);
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        auto claimed = OnePath::claim(file);
        try {
            return std::make_unique<Store>(openDatabase(file, false), std::move(claimed));
        } catch (...) {
            if (claimed) claimed->leaveAsFound();
            throw;
        }
    } catch (const std::filesystem::filesystem_error& fault) {
        return failure(fault.code().message());
    } catch (const std::runtime_error& fault) {
        return failure(fault.what());
    }
}

Store::Store(std::unique_ptr<Database> database, std::unique_ptr<OnePath> path)
    : path_(std::move(path)), database_(std::move(database)) {}

Store::~Store() = default;

std::optional<platform::Json> Store::get(std::string_view table, std::string_view key) const {
    const auto text = database_->text("SELECT json FROM records WHERE name = ? AND key = ?", {table, key});
    if (!text) return std::nullopt;
    return std::make_optional(platform::Json::parse(*text));
}

bool Store::has(std::string_view table, std::string_view key) const {
    return database_->integer("SELECT 1 FROM records WHERE name = ? AND key = ?", {table, key}) == 1;
}

void Store::put(std::string_view table, std::string_view key, const platform::Json& record) {
    database_->write("REPLACE INTO records VALUES (?, ?, ?)", {table, key, platform::writeJson(record)});
}

void Store::erase(std::string_view table, std::string_view key) {
    database_->write("DELETE FROM records WHERE name = ? AND key = ?", {table, key});
}

std::vector<std::string> Store::keys(std::string_view table, std::string_view prefix) const {
    // No UTF-8 text holds the byte 0xFF.
    return database_->column("SELECT key FROM records WHERE name = ? AND key >= ? AND key < ? ORDER BY key",
                             {table, prefix, concat(prefix, '\xFF')});
}

std::vector<std::string> Store::lastKeys(std::string_view table, std::string_view prefix, std::size_t count) const {
    return database_->column(
        "SELECT key FROM records WHERE name = ? AND key >= ? AND key < ? ORDER BY key DESC LIMIT ?",
        {table, prefix, concat(prefix, '\xFF'), static_cast<std::int64_t>(count)});
}

std::int64_t Store::nextNumber(std::string_view counter) {
    database_->write("INSERT INTO counters VALUES (?, 1) ON CONFLICT (name) DO UPDATE SET last = last + 1", {counter});
    return database_->integer("SELECT last FROM counters WHERE name = ?", {counter});
}

platform::Result<> Store::transact(const std::function<void()>& work) {
    const bool outermost = depth_++ == 0;
    const std::size_t earlier_actions = after_commit_.size();
    const std::size_t earlier_last_steps = before_commit_.size();
    const platform::Result<> result = guarded([&] {
        // After some faults SQLite has undone the outer transaction by itself; a savepoint would begin a new one.
        if (!outermost && !database_->inTransaction()) throw std::runtime_error("the transaction has been undone");
        database_->rows(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT inner");
        work();
        while (outermost && !before_commit_.empty()) {
            for (const auto& action : std::exchange(before_commit_, {})) action();
        }
        database_->rows(outermost ? "COMMIT" : "RELEASE inner");
    });
    --depth_;
    if (!result) {
        before_commit_.resize(earlier_last_steps);
        after_commit_.resize(earlier_actions);
        if (database_->inTransaction()) database_->run(outermost ? "ROLLBACK" : "ROLLBACK TO inner; RELEASE inner");
    } else if (outermost) {
        // What is committed has succeeded, whatever becomes of these.
        for (const auto& action : std::exchange(after_commit_, {})) std::ignore = guarded(action);
    }
    return result;
}

void Store::beforeCommit(std::function<void()> action) {
    if (depth_ == 0) throw std::logic_error("beforeCommit outside Realm::transact");
    before_commit_.push_back(std::move(action));
}

void Store::afterCommit(std::function<void()> action) {
    if (depth_ == 0) throw std::logic_error("afterCommit outside Realm::transact");
    after_commit_.push_back(std::move(action));
}

}  // namespace quorvale::server
