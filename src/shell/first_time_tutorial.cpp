/*
 * Walks a new player through a table of pages, each a card over a shaded canvas with one part of
 * the main screen left clear. greet stores the greeting and shows the current page, and each tap
 * on the card's button moves page_ on and rebuilds the node's children. The last tap reports to
 * the lobby and hides the node. Leaving the lobby hides it too, but page_ stays, so the next greet
 * resumes there.
 */
#include "shell/first_time_tutorial.h"

#include <array>

#include "common/widgets/stick_figure.h"
#include "platform/text/html_reader.h"
#include "shell/bottom_bar.h"
#include "shell/top_bar.h"

namespace quorvale {
namespace {

constexpr Rect kCardRect{110, 150, 370, 170};
constexpr Rect kGuideRect{122, 162, 92, 146};
constexpr Point kGuideFeet{168, 292};
constexpr double kGuideScale = 1.25;
constexpr Rect kTitleRect{226, 160, 244, 24};
constexpr Rect kTextRect{226, 188, 244, 84};
constexpr Rect kCountRect{226, 278, 60, 30};
constexpr Rect kButtonRect{358, 278, 110, 30};
constexpr double kSpotMargin = 4;
constexpr BoxStyle kSpotFrame{platform::kClear, 4, theme::kSun, 3};

struct Page {
    std::string_view title;
    std::string_view text;  // The first page has the greeting instead.
    Rect spot;              // What the page points out.
    std::string_view button;
    bool spot_can_be_tapped = false;
};

// The bar's spot is shrunk by kSpotMargin because showPage grows each spot by the same amount; the
// clear area is then exactly the bar.
constexpr auto kPages = std::to_array<Page>({
    {"Welcome!", "", {}, "Get started"},
    {"See who is here",
     "Avatars are hidden at first. Tap Show avatars to see yourself and everyone else in this lobby.",
     BottomBar::kAvatarsToggleRect, "Next", true},
    {"Get moving",
     "Walk with the buttons on the left, jump and boost with those on the right. On a keyboard: the arrow keys, Space "
     "and Shift.",
     BottomBar::kRect.grown(-kSpotMargin), "Next"},
    {"Things to do",
     "Meet leads to the chat and the market city. Dress up under Items, spend coins in the Shop, and Play. The rest is "
     "under More.",
     BottomBar::kButtonsRect, "Next"},
    {"Open your boxes",
     "Your first chests come next! To open a box that you have kept, turn on Open my boxes in Settings, then join a "
     "lobby.",
     TopBar::kSettingsRect, "Finish"},
});

}  // namespace

FirstTimeTutorial::FirstTimeTutorial(AppRoot& hub) : Node(hub.stage), hub_(hub) {
    hub.events.lobby_left.connect(*this, [this] { hide(); });
    hide();
}

void FirstTimeTutorial::greet(const std::string& name) {
    // The name comes as HTML, while the card's text field gets plain text, so the markup is taken
    // off first.
    greeting_ =
        platform::plainTextOf(name) + ", Its your first time playing quorvale, Click on 'button' to get started!";
    showPage();
    show();
}

void FirstTimeTutorial::showPage() {
    const Page& page = kPages[page_];
    // Each page is built anew, so the previous card and shade have to go first or they would pile
    // up.
    removeChildren();
    // The node normally takes taps on the whole canvas, which keeps them from the main screen. An
    // empty hit area lets the player try the control in the spot.
    setHitArea(page.spot_can_be_tapped ? Rect{} : kCanvas);
    shadeAround(page.spot.empty() ? Rect{} : page.spot.grown(kSpotMargin));
    add<Box>(kCardRect, theme::kPanelBox);
    add<Box>(kGuideRect, BoxStyle{theme::kSkyTop, 8, theme::kInk, theme::kOutline, theme::kSkyBottom});
    addAt<StickFigure>(kGuideFeet, Outfit{.hat = "wizard", .shoes = "skyboots"}).setScale(kGuideScale);
    add<TextField>(kTitleRect, theme::kTitle, page.title);
    add<TextField>(kTextRect, theme::kBody.sized(12).paragraphs(), page_ == 0 ? greeting_ : page.text);
    // page_ counts from 0: at page_ 2 the player reads "3 of 5".
    add<TextField>(kCountRect, theme::kNote, platform::concat(page_ + 1, " of ", kPages.size()));
    add<Button>(kButtonRect, page.button, theme::kSun).onTap([this] { onUnderstoodTap(); });
}

// Shades four strips around the spot, not the canvas as a whole, so the spot stays clear. For a
// spot from (100, 50) to (200, 90), the top strip ends at y 50, the left one at x 100, the right
// one starts at x 200 and the bottom one at y 90. With an empty spot at the origin only the bottom
// strip has any area, and it covers the whole canvas.
void FirstTimeTutorial::shadeAround(Rect spot) {
    const Rect sides[] = {Rect::between({0, 0}, {kCanvas.width, spot.y}),
                          Rect::between({0, spot.y}, {spot.x, spot.bottom()}),
                          Rect::between({spot.right(), spot.y}, {kCanvas.width, spot.bottom()}),
                          Rect::between({0, spot.bottom()}, {kCanvas.width, kCanvas.height})};
    for (const Rect& side : sides) {
        if (!side.empty()) add<Box>(side, BoxStyle{theme::kShade});
    }
    // The frame lies over the spot, so it must ignore the pointer for taps to reach what is
    // beneath.
    if (!spot.empty()) add<Box>(spot.grown(1), kSpotFrame).setPointerEnabled(false);
}

void FirstTimeTutorial::onUnderstoodTap() {
    // Keeps page_ a valid index: with five pages, page_ 4 is the last, and the tap on it finishes.
    if (page_ + 1 < kPages.size()) {
        ++page_;
        return showPage();
    }
    hub_.net.lobby_connection.send(msg::kTutorialFinished);
    hide();
}

}  // namespace quorvale
