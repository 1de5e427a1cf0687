/*
 * Converts a guild between its JSON record and GuildRecord. The table of keys and member pointers
 * drives both directions, so a further text field needs just a row there, while the members are
 * handled apart as joined texts.
 */
#include "common/guild_record.h"

#include <algorithm>

#include "platform/json.h"

namespace quorvale {
namespace {

constexpr std::pair<const char*, std::string GuildRecord::*> kTexts[] = {
    {"GuildId", &GuildRecord::id},           {"GuildDescription", &GuildRecord::description},
    {"GuildAcronym", &GuildRecord::acronym}, {"GuildLeader", &GuildRecord::leader},
    {"GuildVl", &GuildRecord::vice},
};
// Texts of the form "id:name".
constexpr const char* kMembersKey = "GuildMembers";

}  // namespace

const GuildRecord::Member* GuildRecord::findMember(std::string_view user_id) const {
    const auto member = std::ranges::find(members, user_id, &Member::id);
    // Points into members, so it holds only until that vector changes.
    return member == members.end() ? nullptr : &*member;
}

GuildRecord GuildRecord::parse(const platform::Json& record) {
    GuildRecord guild;
    for (const auto& [key, text] : kTexts) guild.*text = platform::textField(record, key).value_or("");
    for (const std::string& entry : platform::textsField(record, kMembersKey)) {
        const std::size_t colon = entry.find(':');
        // Cut at the first colon, so a name may contain more of them; an entry without one is all
        // id and has an empty name.
        guild.members.push_back({entry.substr(0, colon), colon == entry.npos ? "" : entry.substr(colon + 1)});
    }
    return guild;
}

platform::Json GuildRecord::toJson() const {
    platform::Json record;
    for (const auto& [key, text] : kTexts) record[key] = this->*text;
    // Assigned even without members, so that the record then holds an empty array.
    platform::Json& entries = record[kMembersKey] = platform::Json::array();
    for (const Member& member : members) entries.push_back(member.id + ':' + member.name);
    return record;
}

}  // namespace quorvale
