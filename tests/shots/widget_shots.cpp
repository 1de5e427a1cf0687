/*
 * Puts the shared widgets side by side in one window, for a single picture. Everything is laid out
 * by hand in a body 440 wide, with a margin of 12 on both sides. The scene has no server or game
 * behind it, so the values shown are set here.
 */
#include "common/widgets/balance_pill.h"
#include "common/widgets/bar_scroll_list.h"
#include "common/widgets/field.h"
#include "common/widgets/icons.h"
#include "common/widgets/layout.h"
#include "common/widgets/tabs.h"
#include "shell/windows.h"
#include "shots/shots.h"
#include "support/scene.h"

namespace quorvale::test {
namespace {

TEST(Shots, Widgets) {
    Scene scene;
    scene.root().add<Box>(kCanvas, BoxStyle{.fill = theme::kSkyTop, .fill_bottom = theme::kSkyBottom});
    Windows windows(scene.root().add());
    Node& body = windows.open<Window>(WindowLayout{"The shared widgets", {440, 330}}).body();

    body.add<BalancePill>(Rect{305, 11, 90, 22}).setAmount(12450);
    body.add<Tabs>(Rect{12, 44, 416, 24}, std::vector<std::string_view>{"Hats", "Shoes", "Wings", "Pets"}).select(0);
    auto& list = body.add<BarScrollList>(Rect{12, 76, 250, 160}, "");
    for (int i = 0; i < 8; ++i) {
        // Rows are 46 apart and 41 high, which leaves a gap of 5. The eighth ends at 363, far
        // beyond the 160 of the list, so there is something to scroll.
        Node& row = list.content().addAt({0, i * 46.0});
        row.add<Box>(Rect{0, 0, list.rowWidth(), 41}, theme::kRowBox);
        row.add<TextField>(Rect{10, 3, 140, 18}, theme::kStrong, "A row");
        row.add<BalancePill>(Rect{10, 21, 80, 16}, theme::kSun, BalancePill::Look::kBare).setAmount(300);
        // The second row's button is disabled, to show that look next to the enabled ones.
        row.add<Button>(Rect{160, 7, 64, 28}, "Buy", theme::kMint).setEnabled(i != 1);
    }
    // Comes after the rows are added, so that the list takes them into account.
    list.update();
    body.add<WaitingOverlay>(Rect{270, 76, 158, 160}).show();
    addField(body, {12, 246, 204, 26}, "A hint");
    addField(body, {224, 246, 204, 26}, "Name");
    const Grid buttons{{12, 282, 416, 36}, 5};
    body.add<Button>(buttons.cell(0), "Paper");
    body.add<Button>(buttons.cell(1), "Sky", theme::kSky);
    body.add<Button>(buttons.cell(2), "Sun", theme::kSun);
    body.add<Button>(buttons.cell(3), "Coral", theme::kCoral);
    body.add<Button>(buttons.cell(4), icon("refresh"), "refresh");

    // Mixes Latin, Cyrillic, Japanese and an emoji in one line, to show how they look together.
    // The other field stays empty and shows its hint.
    scene.type("Name", "Mira, Noor и 美咲 💜");
    shoot(scene, "widgets");
}

}  // namespace
}  // namespace quorvale::test
