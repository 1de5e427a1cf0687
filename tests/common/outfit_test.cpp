/*
 * Checks that an outfit survives its trip through semicolon-separated text, apart from the skin,
 * which the text does not carry.
 */
#include "common/outfit.h"

#include <gtest/gtest.h>

namespace quorvale::test {
namespace {

TEST(OutfitString, CarriesTheNameAndEverySlotButTheSkin) {
    OutfitString looks{"<b>Stick</b>", {"red", "cap", "hahaha", "cool", "sword", "trophy", "gshoes", "robowings"}};
    const std::string text = looks.format();
    EXPECT_EQ(text, "<b>Stick</b>;cap;hahaha;cool;sword;trophy;gshoes;robowings");

    looks.outfit.skin = "";
    EXPECT_EQ(OutfitString::parse(text), looks);
}

TEST(OutfitString, ReadsTooFewAndTooManyPieces) {
    EXPECT_EQ(OutfitString::parse(""), OutfitString{});
    EXPECT_EQ(OutfitString::parse("Stick;cap"), (OutfitString{"Stick", {.hat = "cap"}}));
    // The name and seven slots make eight pieces: robowings is the eighth and goes to the wing,
    // and the ninth, cap, is ignored.
    EXPECT_EQ(OutfitString::parse("Stick;;;;;;;robowings;cap"), (OutfitString{"Stick", {.wing = "robowings"}}));
}

TEST(OutfitString, ANameCannotDressItsPlayer) {
    // Written unchanged, the semicolon in the name would put halo into the hat slot on reading.
    EXPECT_EQ(OutfitString::parse(OutfitString{.name = "Stick;halo"}.format()).outfit, Outfit{});
}

TEST(Outfit, AnEmptySlotIsNotAWornItem) {
    const Outfit outfit{.skin = "red"};
    EXPECT_TRUE(outfit.wears("red"));
    EXPECT_FALSE(outfit.wears(""));
}

}  // namespace
}  // namespace quorvale::test
