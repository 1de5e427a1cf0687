/*
 * Wraps an SQLite connection and keeps its prepared statements by their SQL text. The reading
 * methods and write all go through rows, which binds the arguments, steps the statement to its end
 * and resets it. Scripts of several statements go through run instead and are not kept.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/string_tools.h"

namespace quorvale::server {
namespace {

// The operator's commands write to the file of a running server, and each program waits for the other's transaction.
// The longest is the one that works out the looks of every name again after an upgrade, some seconds for every
// 100,000 players.
constexpr int kBusyWaitMs = 30000;

// In steps of a millisecond, where SQLite's own wait grows to steps of 100 ms, which a request would wait for longer
// than the transaction before it takes.
int waitWhileBusy(void*, int tries) {
    // Each earlier try slept for at least a millisecond, so 30,000 tries are at least 30 seconds.
    // Returning 0 makes SQLite give up, and the caller gets the busy error.
    if (tries >= kBusyWaitMs) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

int bind(sqlite3_stmt* statement, int position, const Database::Argument& argument) {
    const auto* text = std::get_if<std::string_view>(&argument);
    if (!text) return sqlite3_bind_int64(statement, position, std::get<std::int64_t>(argument));
    // A null pointer would bind NULL.
    const char* const bytes = text->empty() ? "" : text->data();
    // SQLITE_STATIC means that SQLite keeps the pointer and copies nothing, so the text must live
    // until the statement has been stepped. In rows it does, since the stepping ends before the
    // call returns.
    return sqlite3_bind_text64(statement, position, bytes, text->size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int i = 0; i < std::ssize(row); ++i) {
        // The text has to be asked for before its length: this call may convert the value, and the
        // length is then that of the converted text. For NULL the length is 0, which leaves the
        // column empty.
        const unsigned char* const text = sqlite3_column_text(statement, i);
        row[i].assign(text, text + sqlite3_column_bytes(statement, i));
    }
    return row;
}

}  // namespace

Database::Database(const std::string& path) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(path.c_str(), &connection);
    // Owned before the status is checked, since SQLite usually hands out a connection even when
    // opening fails, and that one must be closed too.
    connection_.reset(connection);
    check(status);
    check(sqlite3_busy_handler(connection, waitWhileBusy, nullptr));
    check(sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    // SQLite opens a write-protected file for reading without an error, so this has to be asked
    // for.
    if (sqlite3_db_readonly(connection, "main") == 1) throw std::runtime_error("it can't be written");
}

std::vector<Database::Row> Database::rows(std::string_view sql, Arguments arguments) {
    // Resets the statement on every way out, a throw included, but doesn't finalize it:
    // statements_ owns it, and the next call uses it again.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(prepared(sql), sqlite3_reset);
    int position = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const Argument& argument : arguments) check(bind(statement.get(), ++position, argument));
    std::vector<Row> found;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) found.push_back(readRow(statement.get()));
    if (status != SQLITE_DONE) check(status);
    return found;
}

std::vector<std::string> Database::column(std::string_view sql, Arguments arguments) {
    std::vector<std::string> texts;
    for (Row& row : rows(sql, arguments)) texts.push_back(std::move(row.front()));
    return texts;
}

std::optional<std::string> Database::text(std::string_view sql, Arguments arguments) {
    std::vector<Row> found = rows(sql, arguments);
    if (found.empty()) return std::nullopt;
    return std::move(found.front().front());
}

std::int64_t Database::integer(std::string_view sql, Arguments arguments) {
    // A NULL, or text that is no integer, gives 0 as well.
    return platform::parseInteger(text(sql, arguments).value_or("")).value_or(0);
}

void Database::write(std::string_view sql, Arguments arguments) {
    if (!inTransaction()) throw std::logic_error("a write outside Realm::transact");
    rows(sql, arguments);
}

void Database::run(const std::string& script) {
    check(sqlite3_exec(connection_.get(), script.c_str(), nullptr, nullptr, nullptr));
}

bool Database::inTransaction() const {
    // SQLite turns autocommit off from BEGIN until the commit or rollback.
    return sqlite3_get_autocommit(connection_.get()) == 0;
}

void Database::tidyUpOnClose() {
    check(sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
}

sqlite3_stmt* Database::prepared(std::string_view sql) {
    if (const auto found = statements_.find(sql); found != statements_.end()) return found->second.get();
    sqlite3_stmt* statement = nullptr;
    // Compiles just the first statement of the text.
    check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    statements_[std::string(sql)].reset(statement);
    return statement;
}

void Database::check(int status) const {
    if (status != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

void Database::Closer::operator()(sqlite3* connection) const {
    // SQLite won't close a connection that still has statements. They are gone by now, because
    // statements_ is declared after connection_ and so is destroyed before it.
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace quorvale::server
