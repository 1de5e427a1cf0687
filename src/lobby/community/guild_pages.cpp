/*
 * Draws the pages of the guild window. Each drawing empties the body and builds the page that
 * page_ names from the guild and player as they stand, so a widget lasts only until the next
 * drawing. Taps lead to another page through enter, or pass a message on through request or
 * confirm. The pages that are little more than a picture and a few words share addNotice.
 */
#include "common/messages/guilds.h"
#include "common/widgets/field.h"
#include "common/widgets/layout.h"
#include "lobby/community/guild_members.h"
#include "lobby/community/guild_window.h"
#include "shell/app_root.h"
#include "shell/picture_tile.h"

namespace quorvale {
namespace {

using platform::Message;

constexpr WindowLayout kLayout{.size = {484, 310}, .centre = {300, 200}};
constexpr Rect kPageRect{12, 44, 460, 254};

// A page that is a picture, a few words and perhaps a button.
constexpr Rect kNoticePicture{187, 58, 110, 110};
// Narrower than the plain picture but centred on the same line: 200 + 84 / 2 and 187 + 110 / 2 are
// both 242.
constexpr Rect kNoticeBanner{200, 58, 84, 110};
constexpr Rect kNoticeHeading{40, 176, 404, 24};
constexpr Rect kNoticeText{72, 200, 340, 40};
constexpr Rect kNoticeButton{162, 250, 160, 34};

constexpr Rect kCreationBanner{30, 78, 140, 182};
// Three cells share a height of 180, so each has at most 60, of which the label and the field take
// 20 + 28 = 48.
constexpr Grid kCreationFields{{190, 58, 268, 180}, 1, 3};
constexpr double kLabelHeight = 20;
constexpr double kFieldHeight = 28;
constexpr Rect kMakeRect{190, 250, 268, 34};

constexpr Rect kHomeBanner{14, 44, 96, 125};
constexpr Rect kNameRect{122, 42, 270, 28};
constexpr Rect kAcronymRect{402, 45, 70, 22};
constexpr Rect kDescriptionWell{120, 74, 352, 60};
constexpr Rect kLeaderRow{120, 140, 352, 28};
constexpr Rect kCrownRect{128, 144, 20, 20};
constexpr Rect kLeaderLabel{154, 140, 46, 28};
constexpr Rect kLeaderNameRect{200, 140, 170, 28};
constexpr Rect kLeaderIdRect{372, 140, 92, 28};
constexpr Rect kTilesRect{12, 176, 460, 84};
constexpr Rect kLeaveRect{362, 269, 110, 29};
constexpr Rect kDeleteRect{246, 269, 110, 29};

Art bannerArt(Color cloth = theme::kRare) {
    return {"community/guild_banner", {cloth}};
}

// Leaves the space for kNoticeButton empty; a page with something to do adds its button after this
// call.
void addNotice(Node& page, Rect picture, Art art, std::string_view heading, std::string_view text) {
    page.add<Box>(kPageRect, theme::kWellBox);
    page.add<Sprite>(picture, std::move(art));
    page.add<TextField>(kNoticeHeading, theme::kStrong.sized(15).centred(), heading);
    page.add<TextField>(kNoticeText, theme::kNote.sized(11).centred().block(), text);
}

// The field belongs to the page, so the reference is good only until the body is next emptied.
InputField& addCreationField(Node& page, std::size_t place, std::string_view label, std::string_view hint) {
    const Rect cell = kCreationFields.cell(place);
    page.add<TextField>(Rect{cell.x, cell.y, cell.width, kLabelHeight}, theme::kStrong, label);
    return addField(page, {cell.x, cell.y + kLabelHeight, cell.width, kFieldHeight}, hint);
}

}  // namespace

GuildWindow::GuildWindow(AppRoot& hub) : Window(hub.stage, kLayout), hub_(hub) {
    enter(Page::kNoGuild);
}

void GuildWindow::draw() {
    // Everything from the last page goes, along with its tap handlers, so nothing on a page can be
    // kept from one drawing to the next.
    body().removeChildren();
    // Set before the switch because only some pages put their own title; the others would
    // otherwise keep the one from the page before.
    title().setText("Guild");
    switch (page_) {
        case Page::kNoGuild: return drawNoGuild();
        case Page::kCreation: return drawCreation();
        case Page::kHome: return drawHome();
        case Page::kVerification: return drawVerification();
        case Page::kShop:
            return addNotice(body(), kNoticePicture, paintedIn("items/crate", theme::kSun, theme::kCoral), "Guild shop",
                             "There is nothing in the shop.");
        case Page::kServices:
            return addNotice(body(), kNoticePicture, paintedIn("items/book", theme::kSky, theme::kSun),
                             "Guild services", "There are no services on offer.");
        case Page::kAuction:
            title().setText("Guild auction");
            body().add<Box>(kPageRect, theme::kRowBox);
            // The form is drawn by an opener from the hub, which gets this window's body, the
            // page's centre at 242, 171 and the waiting cover to work with.
            return hub_.openers.auction_form(body(), kPageRect.centre(), waiting());
        case Page::kMembers:
            title().setText("Guild members");
            // The rows know nothing of the connection; their taps come back here as a type and a
            // member's id, and are made into a message.
            body().add<GuildMembers>(
                kPageRect, guild_, hub_.identity.player_id,
                [this](std::string_view type, const std::string& id) { request(Message::of(type, id)); });
    }
}

void GuildWindow::drawNoGuild() {
    addNotice(body(), kNoticeBanner, bannerArt(theme::kMuted), "You are in no guild",
              "Found your own, or ask a guild's leader to invite you from your player card.");
    body().add<Button>(kNoticeButton, "Create a guild", theme::kMint).onTap([this] { enter(Page::kCreation); });
}

void GuildWindow::drawCreation() {
    title().setText("New guild");
    body().add<Box>(kPageRect, theme::kWellBox);
    body().add<Sprite>(kCreationBanner, bannerArt());
    InputField& name = addCreationField(body(), 0, "Name", "3 to 20 letters or digits");
    InputField& description = addCreationField(body(), 1, "Description", "What your guild is about");
    InputField& acronym = addCreationField(body(), 2, "Acronym, shown in the chat", "2 to 4 letters or digits");
    // The fields and the button sit in the same body and go together, so the references hold
    // whenever the button can be tapped. The texts are read at the tap, not when the page is
    // drawn.
    body().add<Button>(kMakeRect, "Make guild", theme::kMint).onTap([this, &name, &description, &acronym] {
        request(Message::of(msg::kMakeGuild, name.text(), description.text(), acronym.text()));
    });
}

void GuildWindow::drawHome() {
    Node& page = body();
    page.add<Sprite>(kHomeBanner, bannerArt());
    page.add<TextField>(kNameRect, theme::kStrong.sized(17)).setHtml(guild_.id);
    // A radius of half the height, 22 / 2 = 11, makes the ends fully round.
    page.add<Box>(kAcronymRect, BoxStyle{theme::kRowOwned, kAcronymRect.height / 2});
    page.add<TextField>(kAcronymRect, theme::kStrong.centred()).setHtml(guild_.acronym);
    page.add<Box>(kDescriptionWell, theme::kWellBox);
    page.add<TextField>(kDescriptionWell.grown(-theme::kGap), theme::kBody.block()).setHtml(guild_.description);
    page.add<Box>(kLeaderRow, theme::kRowBox);
    page.add<Sprite>(kCrownRect, Art{"badges/crown", {theme::kSun}});
    page.add<TextField>(kLeaderLabel, theme::kNote, "Leader");
    // The record keeps the leader as an id, so the name has to be looked up among the members. If
    // it isn't found, the name stays blank and the id alone is shown.
    if (const auto* leader = guild_.findMember(guild_.leader)) {
        page.add<TextField>(kLeaderNameRect, theme::kStrong).setHtml(leader->name);
    }
    page.add<TextField>(kLeaderIdRect, theme::kNote.rightAligned()).setHtml(guild_.leader);

    // A tile of the home page, with the page that it leads to.
    struct Door {
        std::string_view caption;
        Art art;
        Page page;
    };
    std::vector<Door> doors{
        {"Members", paintedIn("items/flag", theme::kRare, theme::kSun), Page::kMembers},
        {"Auction", paintedIn("items/hammer", theme::kSun, theme::kCoral), Page::kAuction},
        {"Shop", paintedIn("items/crate", theme::kSun, theme::kCoral), Page::kShop},
        {"Services", paintedIn("items/book", theme::kSky, theme::kSun), Page::kServices},
    };
    // Added last, so the other four keep their order whether or not the player is verified.
    if (!player_.verified) doors.push_back({"Get verified", {"community/seal", {theme::kSky}}, Page::kVerification});
    // One column for each door, so the tiles always fill the row: at most 460 / 4 = 115 wide with
    // four doors, and 460 / 5 = 92 with five.
    const Grid tiles{kTilesRect, static_cast<int>(doors.size())};
    for (std::size_t i = 0; i < doors.size(); ++i) {
        // The page is copied into the handler, because doors is gone by the time a tile is tapped.
        addPictureTile(page, tiles.cell(i), doors[i].art, doors[i].caption, [this, to = doors[i].page] { enter(to); });
    }

    page.add<Button>(kLeaveRect, "Leave guild").onTap([this] {
        confirm("Are you sure you want to leave guild?", msg::kLeaveGuild);
    });
    // What follows is for the leader alone, so anything meant for all members has to be added
    // above this line.
    if (!guild_.isLeader(hub_.identity.player_id)) return;
    page.add<Button>(kDeleteRect, "Delete guild", theme::kCoral).onTap([this] {
        confirm("Are you sure you want to delete guild?", msg::kDeleteGuild);
    });
}

void GuildWindow::drawVerification() {
    addNotice(body(), kNoticePicture, {"community/seal", {theme::kSky}}, "Get verified",
              "A guild member who has finished a trade may carry this seal on their player card.");
    // The request carries its type and nothing else, unlike those of the members' page, which name
    // a member.
    body().add<Button>(kNoticeButton, "Verify me", theme::kSky).onTap([this] {
        request(Message::of(msg::kVerifyMember));
    });
}

}  // namespace quorvale
