/*
 * Lays out a fixed grid with a place for each member a guild can have, and fills as many as it
 * has. The viewer's office decides which buttons a row carries. A button only hands a message type
 * and the member's id to the request callback; the rows are not updated afterwards, so a changed
 * guild needs a new node.
 */
#include "lobby/community/guild_members.h"

#include "common/messages/guilds.h"
#include "common/widgets/button.h"
#include "common/widgets/layout.h"

namespace quorvale {
namespace {

constexpr int kColumns = 2;
constexpr double kRowGap = 3;
// Within a row.
constexpr Rect kOfficeRect{5, 6, 18, 18};
constexpr Rect kNameRect{27, 1, 100, 16};
constexpr Rect kIdRect{27, 16, 100, 12};
constexpr Rect kOfficeButton{129, 3, 56, 23};
constexpr Rect kKickButton{188, 3, 36, 23};

Art officeArt(const GuildRecord& guild, const std::string& member_id) {
    if (member_id == guild.leader) return {"badges/crown", {theme::kSun}};
    if (member_id == guild.vice) return {"badges/star", {theme::kSky}};
    return {"badges/shield", {theme::kMuted}};
}

}  // namespace

GuildMembers::GuildMembers(Stage& stage, Rect area, const GuildRecord& guild, const PlayerId& viewer,
                           const Request& request)
    : Node(stage) {
    // The division is in whole numbers, so the greatest number of members must be a multiple of
    // kColumns for the last one to have a row.
    const Grid places{area, kColumns, GuildRecord::kMostMembers / kColumns, kRowGap};
    for (std::size_t i = 0; i < GuildRecord::kMostMembers; ++i) {
        const Rect cell = places.cell(i);
        const bool taken = i < guild.members.size();
        Box& row = addAt<Box>(cell.topLeft(), Rect{0, 0, cell.width, cell.height},
                              BoxStyle{taken ? theme::kRow : theme::kWell.faded(0.5), 6});
        if (!taken) continue;

        const std::string& id = guild.members[i].id;
        row.add<Sprite>(kOfficeRect, officeArt(guild, id));
        row.add<TextField>(kNameRect, theme::kBody.bolded()).setHtml(guild.members[i].name);
        row.add<TextField>(kIdRect, theme::kNote.sized(9), id);
        const auto offer = [&](Rect rect, std::string_view caption, Color color, std::string_view type) {
            // Copies the callback and the id, as both are references that may not outlive the
            // constructor, while taps come later.
            row.add<Button>(rect, caption, color).onTap([request, type, id] { request(type, id); });
        };
        // A guild has one vice at most: Promote is offered while the office is empty, and after
        // that only the vice's own row has a button in this spot, to demote.
        if (guild.isLeader(viewer) && guild.vice.empty()) {
            offer(kOfficeButton, "Promote", theme::kMint, msg::kPromoteMember);
        } else if (guild.isLeader(viewer) && id == guild.vice) {
            offer(kOfficeButton, "Demote", theme::kSun, msg::kDemoteMember);
        }
        if (guild.isLeader(viewer) || guild.isVice(viewer)) offer(kKickButton, "Kick", theme::kCoral, msg::kKickMember);
    }
}

}  // namespace quorvale
