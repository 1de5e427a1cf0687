/*
 * Offers staff a preview of the banner and a button that opens it. The banner is a node of its
 * own, centred on the canvas, and removes itself when tapped.
 */
#include "lobby/staff_tools_window.h"

namespace quorvale {
namespace {

constexpr WindowLayout kLayout{.title = "Staff tools", .size = {220, 168}};
constexpr Rect kPreviewWell{12, 44, 196, 76};
// Keeps the banner's proportions: 160 / 64 and 450 / 180 are both 2.5.
constexpr Rect kPreview = Rect::centred({160, 64}, kPreviewWell.centre());
constexpr Rect kBannerButton{12, 127, 196, 30};

// From the banner's centre.
constexpr Rect kBannerPicture = Rect::centred({450, 180});
constexpr Rect kBannerTitle = Rect::centred({260, 44}, {0, 6});
constexpr Rect kBannerNote = Rect::centred({260, 16}, {0, 36});

}  // namespace

StaffToolsWindow::StaffToolsWindow(AppRoot& hub) : Window(hub.stage, kLayout) {
    body().add<Box>(kPreviewWell, theme::kWellBox);
    body().add<Sprite>(kPreview, Art{"lobby/banner"});
    body().add<Button>(kBannerButton, "Show banner", theme::kMint).onTap([&hub] { hub.windows.open<Banner>(); });
}

Banner::Banner(Stage& stage) : Node(stage) {
    setName("banner");
    setPosition(kCanvas.centre());
    // Added before the picture and larger by the margin, so that it shows as a frame around it.
    add<Box>(kBannerPicture.grown(theme::kMargin), theme::kPanelBox);
    add<Sprite>(kBannerPicture, Art{"lobby/banner"});
    add<TextField>(kBannerTitle, theme::kOnPaper.sized(36).bolded().centred(), "Quorvale");
    add<TextField>(kBannerNote, theme::kOnPaper.centred(), "Tap to close");
    // Removing the node ends the banner itself, so nothing that uses it may follow.
    tapped.connect(*this, [this] { remove(); });
}

}  // namespace quorvale
