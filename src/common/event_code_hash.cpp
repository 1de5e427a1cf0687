/*
 * Hashes an answer by lowering its case, spelling it in UTF-16 units and multiplying two separate
 * 32-bit hashes of those units. Both hashes rely on unsigned arithmetic that wraps, and any change
 * to a step changes the result for answers already stored.
 */
#include "common/event_code_hash.h"

#include <clocale>
#include <cstdint>
#include <cwctype>
#include <string>

#include "platform/string_tools.h"

namespace quorvale {
namespace {

constexpr char32_t kFirstPairedCharacter = 0x10000;
constexpr char16_t kHighSurrogates = 0xD800;
constexpr char16_t kLowSurrogates = 0xDC00;
constexpr unsigned kSurrogateBits = 10;

// Not by the user's locale: an answer must hash the same on every machine.
char16_t lowered(char32_t character) {
    // Created once and kept; if the system lacks this locale, the process's current one decides
    // instead.
    static const locale_t kUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return static_cast<char16_t>(kUnicode ? towlower_l(character, kUnicode) : std::towlower(character));
}

std::u16string lowerCaseUnits(std::string_view text) {
    std::u16string units;
    for (const char32_t character : platform::decodeUtf8(text)) {
        if (character < kFirstPairedCharacter) {
            units += lowered(character);
            continue;
        }
        // A character past the 16-bit range becomes two units and keeps its case: 0x1F600 leaves
        // the offset 0xF600, which gives 0xD83D and 0xDE00.
        const char32_t offset = character - kFirstPairedCharacter;
        units += static_cast<char16_t>(kHighSurrogates + (offset >> kSurrogateBits));
        units += static_cast<char16_t>(kLowSurrogates + offset % (1U << kSurrogateBits));
    }
    return units;
}

std::uint32_t signedShift(std::uint32_t value, int bits) {
    // The signed cast makes the shift copy the top bit: 0xAAAAAAAA shifted by 3 is 0xF5555555, not
    // 0x15555555.
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(value) >> bits);
}

std::uint32_t apHash(std::u16string_view units) {
    std::uint32_t hash = 0xAAAAAAAA;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::uint32_t unit = units[i];
        hash ^=
            i % 2 == 0 ? (hash << 7) ^ (unit * signedShift(hash, 3)) : ~(((hash << 11) + unit) ^ signedShift(hash, 5));
    }
    return hash;
}

std::uint32_t bkdrHash(std::u16string_view units) {
    std::uint32_t hash = 0;
    for (const char16_t unit : units) hash = hash * 131 + unit;
    return hash;
}

}  // namespace

double eventCodeHash(std::string_view text) {
    const std::u16string units = lowerCaseUnits(text);
    // Converted before multiplying, so the product doesn't wrap at 32 bits; a large one is rounded
    // to a double's precision.
    return static_cast<double>(apHash(units)) * static_cast<double>(bkdrHash(units));
}

}  // namespace quorvale
