#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/ids.h"

namespace quorvale {

// Where an item is worn. The first eight make up an Outfit, in the order in which messages carry them; a pet, an
// emoji and the background of a player's offers are kept beside it.
enum class Slot { kSkin, kHat, kMouth, kEyes, kHand1, kHand2, kShoes, kWing, kPet, kEmoji, kDealBackground, kNone };

inline constexpr std::array kOutfitSlots{Slot::kSkin,  Slot::kHat,   Slot::kMouth, Slot::kEyes,
                                         Slot::kHand1, Slot::kHand2, Slot::kShoes, Slot::kWing};
// What a stick figure shows: the outfit without the skin, which colours the player's row in lists instead.
inline constexpr std::array kFigureSlots{Slot::kHat,   Slot::kMouth, Slot::kEyes, Slot::kHand1,
                                         Slot::kHand2, Slot::kShoes, Slot::kWing};

constexpr bool isOutfitSlot(Slot slot) {
    return slot <= Slot::kWing;
}

// What a player wears; "" is an empty slot.
struct Outfit {
    ItemCode skin{};
    ItemCode hat{};
    ItemCode mouth{};
    ItemCode eyes{};
    ItemCode hand1{};
    ItemCode hand2{};
    ItemCode shoes{};
    ItemCode wing{};

    // The slot must be one of kOutfitSlots.
    ItemCode& operator[](Slot slot);
    const ItemCode& operator[](Slot slot) const;

    bool wears(std::string_view code) const;

    bool operator==(const Outfit&) const = default;
};

// How a player's looks travel between avatars: the name as HTML, then the codes of kFigureSlots, joined by ";".
struct OutfitString {
    std::string name{};
    Outfit outfit{};

    // A missing piece is an empty slot, and pieces after the last slot are ignored.
    static OutfitString parse(std::string_view text);
    // Leaves out any ";" of the name, which would shift the codes.
    std::string format() const;

    bool operator==(const OutfitString&) const = default;
};

}  // namespace quorvale
