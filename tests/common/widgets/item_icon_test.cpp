/*
 * Checks that the icon clears itself for unknown codes without losing its amount, and that the
 * rendered pictures of the catalogue's items differ from one another.
 */
#include "common/widgets/item_icon.h"

#include <gtest/gtest.h>

#include <map>

#include "common/catalogue.h"
#include "support/scene.h"

namespace quorvale::test {
namespace {

TEST(ItemIcon, IsEmptyForWhatIsNoItemAndKeepsItsAmount) {
    Scene scene;
    auto& icon = scene.root().addAt<ItemIcon>(kCanvas.centre(), 24);
    icon.setAmount(10000);
    for (const char* code : {"", "Cap", "nothing"}) {
        // A known item is shown first each time, so that the failed call has something to clear.
        EXPECT_TRUE(icon.show("cap"));
        EXPECT_EQ(icon.code(), "cap");
        EXPECT_FALSE(icon.show(code));
        EXPECT_EQ(icon.code(), "");
    }
    EXPECT_EQ(icon.amountText(), "10000");
    EXPECT_FALSE(scene.top<TextField>().overflows());

    icon.setAmountText("");
    EXPECT_EQ(scene.shownText(), "");
}

TEST(ItemIcon, EveryItemHasAPictureUnlikeAnyOther) {
    constexpr int kSide = 24;
    constexpr int kColourStep = 64;  // Shades closer than this count as one.
    constexpr Rect kSquare{0, 0, kSide, kSide};
    Scene scene;
    const auto look_of = [&](std::string_view code) {
        const auto picture = scene.stage().device.graphics.render(kSquare, kSquare.size(), platform::Quality::kHigh,
                                                                  [&](platform::Painter& painter) {
                                                                      // Drawn first, so that transparent parts of the art
                                                                      // show the same background for each item.
                                                                      painter.drawBox(kSquare, {theme::kPaper});
                                                                      painter.drawArt(kSquare, itemArt(code));
                                                                  });
        std::vector<int> look;
        for (int i = 0; i < kSide * kSide; ++i) {
            const Color pixel = picture->colorAt(i % kSide, i / kSide);
            // The division sorts each channel into four steps: 130 and 190 both become 2, 200
            // becomes 3.
            look.insert(look.end(), {pixel.red / kColourStep, pixel.green / kColourStep, pixel.blue / kColourStep});
        }
        return look;
    };

    std::map<std::vector<int>, ItemCode> seen{{look_of(""), "no picture"}};
    for (const CatalogueItem& item : allItems()) {
        // emplace leaves an existing entry alone and returns it, so a repeated look yields the
        // earlier item's code and the failure names both. The entry made for the empty code
        // catches items that look like no picture.
        EXPECT_EQ(seen.emplace(look_of(item.code), item.code).first->second, item.code);
    }
}

}  // namespace
}  // namespace quorvale::test
