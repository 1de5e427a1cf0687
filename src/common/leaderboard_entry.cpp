/*
 * Converts leaderboard entries from and to a JSON array of objects with a name and a score.
 * Reading keeps the order of the array and gives an empty list when the text is no array.
 */
#include "common/leaderboard_entry.h"

#include "platform/json.h"

namespace quorvale {
namespace {

using platform::Json;

constexpr const char* kNameKey = "name";
constexpr const char* kScoreKey = "score";

std::string shown(const Json& entry, std::string_view key) {
    const Json& value = platform::field(entry, key);
    // A number becomes its JSON text, so 1200 reads as "1200"; a field with neither number nor
    // text reads as empty.
    return value.is_number() ? platform::writeJson(value) : platform::textField(entry, key).value_or("");
}

}  // namespace

std::vector<LeaderboardEntry> parseLeaderboard(std::string_view json) {
    const std::optional<Json> list = platform::parseJson(json);
    if (!list || !list->is_array()) return {};
    std::vector<LeaderboardEntry> entries;
    for (const Json& entry : *list) {
        // Tested before adding, so entries past the last place are ignored.
        if (entries.size() == kLeaderboardPlaces) break;
        entries.push_back({shown(entry, kNameKey), shown(entry, kScoreKey)});
    }
    return entries;
}

std::string formatLeaderboard(const std::vector<LeaderboardEntry>& entries) {
    Json list = Json::array();
    for (const LeaderboardEntry& entry : entries) list.push_back({{kNameKey, entry.name}, {kScoreKey, entry.score}});
    return platform::writeJson(list);
}

}  // namespace quorvale
