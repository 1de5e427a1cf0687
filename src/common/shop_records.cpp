/*
 * Carries the paid catalogue and a player's stored items between the database's JSON and C++
 * values. The JSON keys are shorter than the members' names ("n" for name), so a key changed in a
 * parse must change in its toJson too. A field that cannot be read gets a default, empty text or
 * 0, and reading goes on.
 */
#include "common/shop_records.h"

#include "platform/json.h"

namespace quorvale {

using platform::field;
using platform::integerField;
using platform::Json;
using platform::textField;

PaidCatalogRecord PaidCatalogRecord::parse(const Json& record) {
    PaidCatalogRecord catalog;
    for (const Json& entry : field(record, "items")) {
        // An entry without an id is kept under an empty code, so the catalogue has as many entries
        // as the list.
        catalog.entries.push_back({.code = textField(entry, "id").value_or(""),
                                   .name = textField(entry, "n").value_or(""),
                                   .description = textField(entry, "desc").value_or(""),
                                   .price = integerField(entry, "price").value_or(0),
                                   .availability = integerField(entry, "availability").value_or(0)});
    }
    return catalog;
}

Json PaidCatalogRecord::toJson() const {
    Json items = Json::array();
    for (const Entry& entry : entries) {
        items.push_back({{"id", entry.code},
                         {"n", entry.name},
                         {"desc", entry.description},
                         {"price", entry.price},
                         {"availability", entry.availability}});
    }
    return {{"items", items}};
}

StorageRecord StorageRecord::parse(const Json& record) {
    StorageRecord storage;
    const Json& items = field(record, "items");
    for (const auto& item : items.items()) {
        const std::int64_t count = integerField(items, item.key()).value_or(0);
        // Counts of zero or less are dropped: {"cap": 3, "afro": 0} is read as cap 3 alone, and
        // writing it back leaves afro out.
        if (count > 0) storage.items[item.key()] = count;
    }
    return storage;
}

Json StorageRecord::toJson() const {
    return {{"items", items}};
}

}  // namespace quorvale
