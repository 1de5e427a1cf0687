#include "server/look_alikes.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>

#include "common/auction_records.h"
#include "common/records.h"
#include "platform/string_tools.h"

namespace quorvale::server {
namespace {

// The game shows these where a player's name would stand: the house's auctions, a trade whose partner has gone, a
// unique that nobody owns, a record without a name, and the game's own title.
constexpr std::string_view kGameWords[] = {"Quorvale", kHouseName, kNobodyName, kUnknownTraderName, kUnregisteredName};

// What stands for the staff and their roles, beside a name or as a guild's tag before it.
constexpr std::string_view kStaffWords[] = {"Admin",   "Administrator",  "Mod",    "Moderator", "Staff",
                                            "Support", "Player Support", "Helper", "Designer",  "Eventer",
                                            "VIP"};

// Changes whenever looksOf works differently, so that the looks that a world keeps are made again.
constexpr int kRuleNumber = 3;

// Letters that the game's font draws as a Latin one where Unicode's table says otherwise: the Cyrillic "ӏ" is drawn
// as "l", while the table takes it for "i", and the Latin "ĸ" as "k". The font's Cyrillic and Greek letters, and the
// Latin ones that names may have, were held against its plain Latin ones.
constexpr std::pair<UChar32, UChar32> kDrawnAlike[] = {{0x04CF, u'l'}, {0x0138, u'k'}};

// Arabic's tatweel only draws out the line between two letters.
constexpr UChar32 kTatweel = 0x0640;

// A look of a look is itself, so this is only a bound against a fault in the data.
constexpr int kMostRounds = 8;

// A look of the name whatever its case, in which "ALICE" and "B0B" look like "Alice" and "Bob"; and one as typed, in
// which "AIice" with a capital I looks like "Alice" while "AL" doesn't look like "AI". A mark in front keeps the two
// kinds apart.
constexpr char kFoldedMark = '~';
constexpr char kAsTypedMark = '=';

struct CheckerCloser {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

// One for every name; its checks may run on several threads at once.
const USpoofChecker& checker() {
    static const std::unique_ptr<USpoofChecker, CheckerCloser> kChecker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, CheckerCloser> made(uspoof_open(&status));
        // One script, or those that a language writes together, such as Latin with Han and Hiragana.
        uspoof_setRestrictionLevel(made.get(), USPOOF_HIGHLY_RESTRICTIVE);
        uspoof_setChecks(made.get(), USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE | USPOOF_MIXED_NUMBERS, &status);
        if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
        return made;
    }();
    return *kChecker;
}

icu::UnicodeString skeletonOf(icu::UnicodeString name) {
    for (const auto& [letter, latin] : kDrawnAlike) {
        name.findAndReplace(icu::UnicodeString(letter), icu::UnicodeString(latin));
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&checker(), 0, name, skeleton, &status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    return skeleton;
}

// Case-folds and takes the skeleton until neither changes the name any more: Unicode's table maps some characters to
// capitals, such as "0" to "O" and the Greek "Α" to "A", which only a second round makes small.
std::string settledLook(icu::UnicodeString look) {
    for (int round = 0; round < kMostRounds; ++round) {
        icu::UnicodeString next = look;
        next = skeletonOf(next.foldCase());
        if (next == look) break;
        look = std::move(next);
    }
    std::string text;
    return look.toUTF8String(text);
}

bool hasLatinLetter(const icu::UnicodeString& name) {
    for (std::int32_t at = 0; at < name.length(); at = name.moveIndex32(at, 1)) {
        UErrorCode status = U_ZERO_ERROR;
        if (uscript_getScript(name.char32At(at), &status) == USCRIPT_LATIN) return true;
    }
    return false;
}

// Keeps only letters, digits and symbols, without their accents.
std::string bareOf(const std::string& look) {
    std::u32string characters = platform::decodeUtf8(look);
    std::erase_if(characters, [](char32_t character) {
        return (U_GET_GC_MASK(static_cast<UChar32>(character)) & (U_GC_M_MASK | U_GC_P_MASK | U_GC_Z_MASK)) != 0;
    });
    return platform::encodeUtf8(characters);
}

std::set<std::string> bareLooksOf(std::span<const std::string_view> words) {
    std::set<std::string> looks;
    for (const std::string_view word : words) {
        for (const std::string& look : looksOf(word)) looks.insert(bareOf(look));
    }
    return looks;
}

bool readsAsOneOf(const std::set<std::string>& word_looks, std::string_view plain_name) {
    return std::ranges::any_of(looksOf(plain_name),
                               [&](const std::string& look) { return word_looks.contains(bareOf(look)); });
}

// With accents put together with their letters, as "й" is one letter and not "и" with a breve.
icu::UnicodeString composed(const icu::UnicodeString& name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* const composer = icu::Normalizer2::getNFCInstance(status);
    icu::UnicodeString made = U_SUCCESS(status) ? composer->normalize(name, status) : name;
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    return made;
}

// Whether each letter is one that Unicode recommends for identifiers: those of the alphabets that languages write
// with today. That leaves out the phonetic ones, such as the small capitals "ʀ" and "ɴ" that pass for "R" and "N".
// The tatweel is no letter of its own, and counts as none.
bool hasOnlyRecommendedLetters(std::string_view plain_name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeSet* const recommended = uspoof_getRecommendedUnicodeSet(&status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    const icu::UnicodeString typed = icu::UnicodeString::fromUTF8(plain_name);
    for (const icu::UnicodeString& name : {typed, composed(typed)}) {
        for (std::int32_t at = 0; at < name.length(); at = name.moveIndex32(at, 1)) {
            const UChar32 character = name.char32At(at);
            const bool letter = (U_GET_GC_MASK(character) & U_GC_L_MASK) != 0 && character != kTatweel;
            if (letter && !recommended->contains(character)) return false;
        }
    }
    return true;
}

bool isMark(UChar32 character) {
    return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0;
}

// Without its blanks and the marks that sit on its letters and take no room of their own: "Bob" with a mark over its
// "o" and "Bo b" look like "Bob". A letter that has its accent built in, as "é", keeps it. The tatweel goes too.
icu::UnicodeString withoutBlanksAndMarks(const icu::UnicodeString& name) {
    const icu::UnicodeString letters = composed(name);
    icu::UnicodeString kept;
    for (std::int32_t at = 0; at < letters.length(); at = letters.moveIndex32(at, 1)) {
        const UChar32 character = letters.char32At(at);
        const bool shows = (U_GET_GC_MASK(character) & (U_GC_MN_MASK | U_GC_ME_MASK | U_GC_Z_MASK)) == 0;
        if (shows && character != kTatweel) kept.append(character);
    }
    return kept;
}

// Whether each mark stands on a letter of its own alphabet, as Devanagari's vowel signs do on its consonants: a mark
// of one alphabet that Unicode also lets another use, such as a Cyrillic breathing on a Latin letter, is refused.
bool marksSitOnTheirLetters(std::string_view plain_name) {
    const icu::UnicodeString name = composed(icu::UnicodeString::fromUTF8(plain_name));
    std::optional<UChar32> letter;  // That the marks since then stand on.
    for (std::int32_t at = 0; at < name.length(); at = name.moveIndex32(at, 1)) {
        const UChar32 character = name.char32At(at);
        if (!isMark(character)) {
            letter = u_isalpha(character) ? std::make_optional(character) : std::nullopt;
        } else if (!letter || ublock_getCode(*letter) != ublock_getCode(character)) {
            return false;
        }
    }
    return true;
}

void addLooks(const icu::UnicodeString& name, std::vector<std::string>& looks) {
    std::string as_typed;
    looks.push_back(kFoldedMark + settledLook(name));
    looks.push_back(kAsTypedMark + skeletonOf(name).toUTF8String(as_typed));
    // A name without a Latin letter may read as one that has them, as the Greek "ΑΝΝΑ" reads as "Anna".
    if (!hasLatinLetter(name)) looks.push_back(kFoldedMark + settledLook(skeletonOf(name)));
}

}  // namespace

std::vector<std::string> looksOf(std::string_view plain_name) {
    const icu::UnicodeString name = icu::UnicodeString::fromUTF8(plain_name);
    std::vector<std::string> looks;
    addLooks(name, looks);
    const icu::UnicodeString bare = withoutBlanksAndMarks(name);
    if (!bare.isEmpty() && bare != name) addLooks(bare, looks);
    return looks;
}

std::string lookRule() {
    char icu_version[U_MAX_VERSION_STRING_LENGTH] = {};
    UVersionInfo version;
    u_getVersion(version);
    u_versionToString(version, icu_version);
    return platform::concat(kRuleNumber, " ICU ", icu_version);
}

std::optional<std::string> whyMisleading(std::string_view plain_name) {
    if (!hasOnlyRecommendedLetters(plain_name)) return "A name may have only the letters that languages write with.";
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t failed =
        uspoof_checkUnicodeString(&checker(), icu::UnicodeString::fromUTF8(plain_name), nullptr, &status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    if (failed & USPOOF_RESTRICTION_LEVEL) return "A name may not mix the letters of different alphabets.";
    if (failed & USPOOF_MIXED_NUMBERS) return "A name may not mix different kinds of digits.";
    if (failed != 0) return "A name may not put the same mark on a letter twice.";
    if (!marksSitOnTheirLetters(plain_name)) return "A name may put a mark only on a letter of its own alphabet.";
    return whyOwnWord(plain_name, "name");
}

std::optional<std::string> whyOwnWord(std::string_view plain_text, std::string_view what) {
    static const std::set<std::string> kGameWordLooks = bareLooksOf(kGameWords);
    static const std::set<std::string> kStaffWordLooks = bareLooksOf(kStaffWords);
    if (readsAsOneOf(kGameWordLooks, plain_text)) return platform::concat("That ", what, " is the game's own.");
    if (readsAsOneOf(kStaffWordLooks, plain_text)) return platform::concat("That ", what, " stands for the staff.");
    return std::nullopt;
}

}  // namespace quorvale::server
