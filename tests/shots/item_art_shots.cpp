/*
 * Lays item icons and stick figures out on contact sheets, so that a change in the drawings shows
 * up in a few pictures. A sheet hands out its cells in order; each test fills them with icons or
 * dressed figures, sets poses, and lets the scene's time run where animation matters. The
 * catalogue supplies the items, so new entries join the sheets by themselves.
 */
#include <set>

#include "common/catalogue.h"
#include "common/widgets/item_icon.h"
#include "common/widgets/stick_figure.h"
#include "platform/string_tools.h"
#include "shots/shots.h"
#include "support/scene.h"

namespace quorvale::test {
namespace {

// The canvas as equal cells on one colour, filled row by row.
class ContactSheet {
public:
    // The ground goes in first, so that it lies beneath what the cells add later.
    ContactSheet(int columns, int rows, Color ground)
        : columns_(columns), cell_{kCanvas.width / columns, kCanvas.height / rows} {
        scene.root().add<Box>(kCanvas, BoxStyle{ground});
    }

    // Centred in the next cell.
    Node& nextCell() {
        // With 16 columns the seventeenth call has filled_ at 16, which gives row 1, column 0.
        // Nothing stops at the last row: cells past columns times rows land below the canvas, so
        // callers choose a grid that is large enough.
        const std::div_t place = std::div(filled_++, columns_);
        return scene.root().addAt({(place.rem + 0.5) * cell_.width, (place.quot + 0.5) * cell_.height});
    }

    StickFigure& addFigure(const Outfit& outfit, double scale) {
        Node& cell = nextCell();
        cell.setScale(scale);
        // The offset sits inside the scaled cell and shrinks or grows with the figure, which keeps
        // it centred at any scale.
        return cell.addAt<StickFigure>({0, StickFigure::kHeight / 2 - 4}, outfit);
    }

    Scene scene;

private:
    int columns_;
    Size cell_;
    int filled_ = 0;
};

// One item for each drawing that is worn in the slot.
std::vector<ItemCode> drawingsOf(Slot slot) {
    std::set<std::string> drawings;
    std::vector<ItemCode> codes;
    for (const CatalogueItem& item : allItems()) {
        // The slot is tested first, so a drawing enters the set just for items of this slot.
        // insert reports false for a repeat, which leaves the first item in catalogue order to
        // stand for the drawing.
        if (item.slot == slot && drawings.insert(item.art).second) codes.push_back(item.code);
    }
    return codes;
}

const Outfit kAdventurer{
    .hat = "vikings", .mouth = "darkbeard", .hand1 = "sword", .hand2 = "spikyshield", .shoes = "sneakers"};
const Outfit kFlyer{.hat = "cap", .eyes = "cool", .shoes = "gshoes", .wing = "angelwings"};
const Outfit kDancer{.hat = "discohat", .mouth = "hahaha", .eyes = "sweetheart", .hand2 = "tunisia"};

TEST(ItemArt, AllItems) {
    // Must match the 16 by 10 grid below. With 200 items the second sheet would start at 160, hold
    // 40 and be named "items-all-2".
    constexpr std::size_t kPerSheet = 160;
    for (std::size_t first = 0; first < allItems().size(); first += kPerSheet) {
        ContactSheet sheet(16, 10, theme::kPanel);
        for (std::size_t i = first; i < std::min(first + kPerSheet, allItems().size()); ++i) {
            auto& icon = sheet.nextCell().add<ItemIcon>(35, allItems()[i].code);
            if (i == first) icon.setAmount(250);
        }
        shoot(sheet.scene, platform::concat("items-all-", first / kPerSheet + 1));
    }
}

TEST(ItemArt, EveryDrawingWorn) {
    ContactSheet sheet(8, 4, theme::kSkyBottom);
    for (std::size_t i = 0; i < drawingsOf(Slot::kHat).size(); ++i) {
        Outfit outfit;
        for (const Slot slot : kFigureSlots) {
            // The size is a divisor below, so each figure slot needs at least one drawing. With 5
            // drawings, figures 0 to 4 wear them, 5 to 9 go without and 10 to 14 wear them again.
            const std::vector<ItemCode> codes = drawingsOf(slot);
            // Hats are the most; the other slots rest every other round, for some plainer figures.
            if (i / codes.size() % 2 == 0) outfit[slot] = codes[i % codes.size()];
        }
        sheet.addFigure(outfit, 1);
    }
    shoot(sheet.scene, "figures-wardrobe");
}

TEST(ItemArt, EveryPose) {
    ContactSheet sheet(10, 6, theme::kSkyBottom);
    // Four outfits, five stances and two facings fill 40 of the 60 cells, which leaves 20 for the
    // two rows of runners below.
    for (const Outfit& outfit : {Outfit{}, kAdventurer, kFlyer, kDancer}) {
        for (const Stance stance : {Stance::kStand, Stance::kRun, Stance::kJump, Stance::kBoost, Stance::kOffer}) {
            for (const Facing facing : {Facing::kRight, Facing::kLeft}) {
                StickFigure& figure = sheet.addFigure(outfit, 0.7);
                figure.showPose(poseOf(stance, facing));
                if (figure.pose() != AvatarPose::kOfferRight) continue;
                figure.addAt<ItemIcon>(StickFigure::kOfferedItemPosition, 24, "randomchest", ItemIcon::Ground::kNone);
            }
        }
    }
    // Each of these sets off a frame after the one to its right, which lays the whole cycle out.
    std::vector<StickFigure*> runners;
    for (const Outfit& outfit : {kFlyer, kAdventurer}) {
        for (int phase = 0; phase < kRunPhases; ++phase) runners.push_back(&sheet.addFigure(outfit, 0.7));
    }
    // Goes from the last runner to the first, so the last has run longest when the picture is
    // taken, and the first for 42 ms. Popping drops just the pointer; the figure stays in the
    // scene.
    for (; !runners.empty(); runners.pop_back()) {
        runners.back()->showPose(AvatarPose::kRunRight);
        sheet.scene.advance(42ms);
    }
    shoot(sheet.scene, "figures-poses");
}

TEST(ItemArt, PetsAndKisses) {
    ContactSheet sheet(4, 3, theme::kSkyBottom);
    bool left = false;
    for (const ItemCode& pet : itemsIn(ItemList::kPets)) {
        StickFigure& figure = sheet.addFigure(left ? kFlyer : Outfit{}, 1.3);
        figure.setPet(pet);
        figure.showPose(left ? AvatarPose::kStandLeft : AvatarPose::kStandRight);
        figure.showSmiley(":*");
        left = !left;
    }
    // Runs once after all figures are set, so that pets and kisses are caught at the same moment
    // of their animation.
    sheet.scene.advance(900ms);
    shoot(sheet.scene, "figures-pets");
}

}  // namespace
}  // namespace quorvale::test
