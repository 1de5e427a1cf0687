#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace quorvale::server {

// One connection to an SQLite file. Every failure is thrown as std::runtime_error.
class Database {
public:
    using Argument = std::variant<std::string_view, std::int64_t>;
    using Arguments = std::initializer_list<Argument>;
    // Every column as text; NULL is "".
    using Row = std::vector<std::string>;

    explicit Database(const std::string& path);

    // One statement, which is prepared once. Whatever varies goes into the arguments.
    std::vector<Row> rows(std::string_view sql, Arguments arguments = {});
    std::vector<std::string> column(std::string_view sql, Arguments arguments = {});
    std::optional<std::string> text(std::string_view sql, Arguments arguments = {});
    // 0 if there is no row.
    std::int64_t integer(std::string_view sql, Arguments arguments = {});
    // A statement that changes data. Throws std::logic_error outside a transaction.
    void write(std::string_view sql, Arguments arguments = {});
    // Any number of statements.
    void run(const std::string& script);

    bool inTransaction() const;
    // Until this is called, closing the connection leaves the file as it is, even if its log holds newer pages.
    void tidyUpOnClose();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(std::string_view sql);
    void check(int status) const;

    std::unique_ptr<sqlite3, Closer> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> statements_;
};

}  // namespace quorvale::server
