/*
 * Finds the field of an Outfit that belongs to a slot, and packs a figure's looks into text and
 * back.
 */
#include "common/outfit.h"

#include <algorithm>

#include "platform/string_tools.h"

namespace quorvale {
namespace {

constexpr char kSeparator = ';';
// Indexed by the value of a Slot, so the order must follow the enum: kHat is 1 and picks
// &Outfit::hat. For kPet and later, at() throws.
constexpr std::array kMembers{&Outfit::skin,  &Outfit::hat,   &Outfit::mouth, &Outfit::eyes,
                              &Outfit::hand1, &Outfit::hand2, &Outfit::shoes, &Outfit::wing};

}  // namespace

ItemCode& Outfit::operator[](Slot slot) {
    return this->*kMembers.at(static_cast<std::size_t>(slot));
}

const ItemCode& Outfit::operator[](Slot slot) const {
    return this->*kMembers.at(static_cast<std::size_t>(slot));
}

bool Outfit::wears(std::string_view code) const {
    // An empty code would match an empty slot, so it is ruled out first.
    return !code.empty() && std::ranges::any_of(kOutfitSlots, [&](Slot slot) { return (*this)[slot] == code; });
}

OutfitString OutfitString::parse(std::string_view text) {
    std::vector<std::string> pieces = platform::split(text, kSeparator);
    pieces.resize(1 + kFigureSlots.size());
    auto piece = pieces.begin();
    OutfitString parsed{.name = *piece};
    // The increment comes first because the first piece is the name. The skin isn't carried and
    // stays empty.
    for (const Slot slot : kFigureSlots) parsed.outfit[slot] = *++piece;
    return parsed;
}

std::string OutfitString::format() const {
    std::string text = name;
    std::erase(text, kSeparator);
    for (const Slot slot : kFigureSlots) text += kSeparator + outfit[slot];
    return text;
}

}  // namespace quorvale
