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

const RoleRow& rowOf(Role role) {
    return *std::ranges::find(kRoles, role, &RoleRow::role);
}

}  // namespace

std::string_view roleWord(Role role) {
    return rowOf(role).word;
}

std::optional<Role> parseRole(std::string_view word) {
    const auto row = std::ranges::find(kRoles, word, &RoleRow::word);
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

}  // namespace quorvale
