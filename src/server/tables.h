#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/ids.h"
#include "platform/json_fwd.h"
#include "platform/result.h"

namespace quorvale::server {

// What games may read of the object database: nothing but what a rule has published here.
// Publishing the same thing again replaces its loader.
class Tables {
public:
    // The record, or nothing if it is missing or not for this reader. Its "key" field is added on the way out.
    using Loader = std::function<std::optional<platform::Json>(const PlayerId& reader, const std::string& key)>;
    // An array of at most `limit` records, each with its "key".
    using RangeLoader = std::function<platform::Json(const std::optional<std::string>& start, int limit)>;

    // One key of a table; this goes before the table's own loader.
    void publish(std::string_view table, std::string_view key, Loader loader);
    void publish(std::string_view table, Loader loader);
    void publishIndex(std::string_view table, std::string_view index, RangeLoader loader);

    platform::Result<platform::Json> load(const PlayerId& reader, const std::string& table,
                                          const std::string& key) const;
    platform::Result<platform::Json> loadRange(const std::string& table, const std::string& index,
                                               const std::optional<std::string>& start, int limit) const;

private:
    using Name = std::pair<std::string, std::string>;

    std::map<Name, Loader> keys_;
    std::map<std::string, Loader> tables_;
    std::map<Name, RangeLoader> indexes_;
};

}  // namespace quorvale::server
