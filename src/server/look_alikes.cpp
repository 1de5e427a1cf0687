#include "server/look_alikes.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "common/auction_records.h"
#include "common/records.h"

namespace quorvale::server {
namespace {

// The game shows these where a player's name would stand: the house's auctions, a trade whose partner has gone, a
// unique that nobody owns, a record without a name, and the game's own title.
constexpr std::string_view kGameWords[] = {"Quorvale", kHouseName, kNobodyName, kUnknownTraderName, kUnregisteredName};

// A look is a skeleton of the name, once of its case-folded form and once as typed, so that "ALICE" looks like
// "Alice", and so does "AIice" with a capital I. A mark in front keeps the two kinds apart.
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

std::string skeletonOf(const icu::UnicodeString& name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&checker(), 0, name, skeleton, &status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    std::string text;
    return skeleton.toUTF8String(text);
}

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

bool readsAsGameWord(std::string_view plain_name) {
    const std::vector<std::string> looks = looksOf(plain_name);
    return std::ranges::any_of(kGameWords, [&](std::string_view word) {
        const std::vector<std::string> word_looks = looksOf(word);
        for (std::size_t kind = 0; kind < looks.size(); ++kind) {
            if (withoutBlanks(looks[kind]) == withoutBlanks(word_looks[kind])) return true;
        }
        return false;
    });
}

}  // namespace

std::vector<std::string> looksOf(std::string_view plain_name) {
    const icu::UnicodeString name = icu::UnicodeString::fromUTF8(plain_name);
    icu::UnicodeString folded = name;
    folded.foldCase();
    return {kFoldedMark + skeletonOf(folded), kAsTypedMark + skeletonOf(name)};
}

std::optional<std::string> whyMisleading(std::string_view plain_name) {
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t failed =
        uspoof_checkUnicodeString(&checker(), icu::UnicodeString::fromUTF8(plain_name), nullptr, &status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    if (failed & USPOOF_RESTRICTION_LEVEL) return "A name may not mix the letters of different alphabets.";
    if (failed & USPOOF_MIXED_NUMBERS) return "A name may not mix different kinds of digits.";
    if (failed != 0) return "A name may not put the same mark on a letter twice.";
    if (readsAsGameWord(plain_name)) return "That name is the game's own.";
    return std::nullopt;
}

}  // namespace quorvale::server
