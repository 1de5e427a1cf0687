/*
 * Draws the panel along the bottom with two rows of buttons, and the avatars toggle apart from it.
 * A tap either runs one of the hub's openers or opens a window directly. The toggle only changes
 * the setting; its look follows the settings' signal.
 */
#include "shell/bottom_bar.h"

#include "common/widgets/layout.h"
#include "shell/features_menu.h"
#include "shell/lobby_market_chooser.h"

namespace quorvale {
namespace {

constexpr Rect kArea = BottomBar::kButtonsRect;
constexpr Grid kMainRow{{kArea.x, kArea.y, kArea.width, 42}, 5, 1, 5};
// Measured up from the bottom of the area: this row starts at 440 - 26 = 414, 7 below the main
// row, which ends at 365 + 42 = 407.
constexpr Grid kSmallRow{{kArea.x, kArea.bottom() - 26, kArea.width, 26}, 4, 1, 5};
constexpr Rect kEdgeRect{0, BottomBar::kRect.y, BottomBar::kRect.width, 1.5};

}  // namespace

BottomBar::BottomBar(AppRoot& hub) : Node(hub.stage) {
    add<Box>(kRect, BoxStyle{theme::kPanel});
    add<Box>(kEdgeRect, BoxStyle{theme::kInk});

    const Openers& openers = hub.openers;
    add<Button>(kMainRow.cell(0), "Meet", theme::kSky).onTap([&hub] { hub.windows.openOnce<LobbyMarketChooser>(hub); });
    // std::ref makes the tap call the hub's own opener, with whatever it holds by then; a copy
    // would keep what it held when the bar was built.
    add<Button>(kMainRow.cell(1), "Items", theme::kSky).onTap(std::ref(openers.inventory));
    add<Button>(kMainRow.cell(2), "Shop", theme::kSky).onTap(std::ref(openers.shop_chooser));
    add<Button>(kMainRow.cell(3), "More", theme::kSky).onTap([&hub] { hub.windows.openOnce<FeaturesMenu>(hub); });
    add<Button>(kMainRow.cell(4), "Play", theme::kSun).onTap(std::ref(openers.play_chooser));
    add<Button>(kSmallRow.cell(0), "Achievements").onTap(std::ref(openers.achievements));
    add<Button>(kSmallRow.cell(1), "Invite").onTap(std::ref(openers.invitation));
    add<Button>(kSmallRow.cell(2), "Give coins").onTap(std::ref(openers.coin_gift));
    add<Button>(kSmallRow.cell(3), "Gift code").onTap(std::ref(openers.gift_codes));

    Button& toggle = add<Button>(kAvatarsToggleRect, "").onTap([&hub] { hub.settings.toggleAvatars(); });
    // Reading the state here, not in the tap, keeps the caption right whatever changed the
    // setting.
    hub.settings.changed.connect(toggle, [&hub, &toggle] {
        const bool hidden = hub.settings.avatarsHidden();
        toggle.setCaption(hidden ? "Show avatars" : "Hide avatars");
        toggle.setColor(hidden ? theme::kSun : theme::kPaper);
    });
}

}  // namespace quorvale
