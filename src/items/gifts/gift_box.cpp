/*
 * Shows the two gifts side by side, each as a lit picture with a button below. One lambda builds
 * both, and a tap on either the picture or the button sends the choice to the lobby and closes the
 * window.
 */
#include "items/gifts/gift_box.h"

#include "common/messages/shops.h"
#include "common/widgets/layout.h"
#include "items/gifts/spotlight.h"
#include "shell/picture_tile.h"

namespace quorvale {
namespace {

// Both the size and the centre of the window come from this rectangle; the centre is (70 + 460 /
// 2, 80 + 250 / 2) = (300, 205).
constexpr Rect kPlace{70, 80, 460, 250};
constexpr WindowLayout kLayout{.title = "Your daily gift: pick one!",
                               .size = {kPlace.width, kPlace.height},
                               .centre = kPlace.centre(),
                               .closable = false};
constexpr Grid kPictures{{12, 44, 436, 152}, 2, 1, 12};
constexpr Grid kButtons{{12, 204, 436, 34}, 2, 1, 12};
constexpr Size kPictureSize{112, 112};

}  // namespace

GiftBox::GiftBox(AppRoot& hub) : Window(hub.stage, kLayout) {
    const auto offer = [&](std::size_t index, msg::Word choice, std::string_view caption, const char* art,
                           Color color) {
        // Taps come after offer has returned, so the choice is captured by value. The hub is
        // captured by reference and has to outlive the window.
        const auto choose = [this, &hub, choice] {
            hub.net.lobby_connection.send(msg::kChooseGift, choice);
            close();
        };
        const Rect rect = kPictures.cell(index);
        Spotlight& picture = body().add<Spotlight>(rect, color);
        picture.add<Sprite>(Rect::centred(kPictureSize, rect.centre()), paintedIn(art, color, theme::kSun));
        picture.tapped.connect(*this, [choose](Point) { choose(); });
        body().add<Button>(kButtons.cell(index), caption, color).onTap(choose);
    };
    offer(0, msg::kGreenCashGift, "Green cash", "items/cash_pack", theme::kMint);
    offer(1, msg::kItemGift, "Surprise items", "items/gift", theme::kCoral);
    popOpen();
}

}  // namespace quorvale
