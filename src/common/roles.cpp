/*
 * Looks up a role's word and rights in one table, and checks skins against a second table that
 * ties some of them to a role.
 */
#include "common/roles.h"

#include <algorithm>
#include <array>

namespace quorvale {
namespace {

struct RoleRow {
    Role role;
    std::string_view word;
    bool staff;
    bool moderator;
    bool notices;
};

// Each Role needs a row, and each word must be unique, since parseRole() takes the first match.
// The three flags are independent: kEventer is staff but no moderator.
constexpr auto kRoles = std::to_array<RoleRow>({
    {Role::kNormal, "normal", false, false, false},
    {Role::kVip, "vip", true, true, true},
    {Role::kTrusted, "trusted", false, false, true},
    {Role::kTrusted2, "trusted2", false, false, true},
    {Role::kEmblem, "emblem", false, false, true},
    {Role::kHelper, "helper", true, true, false},
    {Role::kEventer, "eventer", true, false, false},
    {Role::kDesigner, "designer", true, true, false},
    {Role::kPlayerSupport, "playersupport", true, true, false},
    {Role::kAdmin, "staff42", true, true, true},
});

constexpr auto kStaffSkins = std::to_array<std::pair<std::string_view, Role>>({
    {"vip", Role::kVip},
    {"helperskin", Role::kHelper},
    {"designer", Role::kDesigner},
    {"quorvaleteam", Role::kAdmin},
});

const RoleRow& rowOf(Role role) {
    // The result is dereferenced unchecked, so a role without a row would be undefined behaviour.
    return *std::ranges::find(kRoles, role, &RoleRow::role);
}

}  // namespace

std::string_view roleWord(Role role) {
    return rowOf(role).word;
}

std::optional<Role> parseRole(std::string_view word) {
    const auto row = std::ranges::find(kRoles, word, &RoleRow::word);
    // The match is exact, so an empty word gives nothing too.
    if (row == kRoles.end()) return std::nullopt;
    return row->role;
}

bool isStaff(Role role) {
    return rowOf(role).staff;
}
bool isModerator(Role role) {
    return rowOf(role).moderator;
}
bool seesNotices(Role role) {
    return rowOf(role).notices;
}

bool mayWear(Role role, std::string_view item_code) {
    // Refuses a code listed for another role: "vip" fails for kHelper and passes for kVip. An
    // unlisted code passes for every role.
    return role == Role::kAdmin || std::ranges::none_of(kStaffSkins, [&](const auto& skin) {
               return skin.first == item_code && skin.second != role;
           });
}

}  // namespace quorvale
