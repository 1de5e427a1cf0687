/*
 * Looks up the loader that was published for a record or an index and hands it the request; a name
 * without one is answered as not found. Loaders run at each call, and nothing is cached here.
 */
#include "server/tables.h"

#include "platform/json.h"

namespace quorvale::server {
namespace {

// The same for what is missing and for what is forbidden.
const platform::Error kNotFound{"There is no such record.", platform::Error::Kind::kNotFound};

}  // namespace

void Tables::publish(std::string_view table, std::string_view key, Loader loader) {
    keys_[Name(table, key)] = std::move(loader);
}

void Tables::publish(std::string_view table, Loader loader) {
    tables_[std::string(table)] = std::move(loader);
}

void Tables::publishIndex(std::string_view table, std::string_view index, RangeLoader loader) {
    indexes_[Name(table, index)] = std::move(loader);
}

platform::Result<platform::Json> Tables::load(const PlayerId& reader, const std::string& table,
                                              const std::string& key) const {
    std::optional<platform::Json> record;
    // A key's own loader has the last word: if it returns nothing, the table's loader isn't asked.
    if (const auto of_key = keys_.find({table, key}); of_key != keys_.end()) {
        record = of_key->second(reader, key);
    } else if (const auto of_table = tables_.find(table); of_table != tables_.end()) {
        record = of_table->second(reader, key);
    }
    if (!record) return kNotFound;
    (*record)["key"] = key;
    // Moved out by hand, since the result is of another type than the optional.
    return std::move(*record);
}

platform::Result<platform::Json> Tables::loadRange(const std::string& table, const std::string& index,
                                                   const std::optional<std::string>& start, int limit) const {
    const auto found = indexes_.find({table, index});
    if (found == indexes_.end()) return kNotFound;
    // Passed on as it comes: the loader itself has to keep to the limit and give each record its
    // "key", which load adds for single ones.
    return found->second(start, limit);
}

}  // namespace quorvale::server
