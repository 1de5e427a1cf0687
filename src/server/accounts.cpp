#include "server/accounts.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <stdexcept>

#include "platform/string_tools.h"
#include "server/database.h"
#include "server/players.h"
#include "server/secrets.h"
#include "server/single_spaced.h"
#include "server/store.h"

namespace quorvale::server {
namespace {

constexpr std::size_t kShortestName = 2;
constexpr std::size_t kLongestName = 14;

// Nothing that means something in HTML or in a list, and none of Unicode's invisible or direction-changing blocks.
constexpr std::pair<char32_t, char32_t> kNameCharacters[] = {
    {U' ', U' '},     {U'-', U'.'},     {U'0', U'9'},     {U'A', U'Z'},     {U'_', U'_'},
    {U'a', U'z'},     {0xC0, 0x2AF},    {0x370, 0x5FF},   {0x620, 0x6D3},   {0x900, 0xEFF},
    {0x1E00, 0x1FFF}, {0x3041, 0x30FF}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3},
};
// Of what those blocks hold besides letters, digits and marks.
constexpr std::u32string_view kNameSigns = U" -_.";

bool fitsName(char32_t character) {
    const bool in_blocks = std::ranges::any_of(kNameCharacters, [character](const auto& range) {
        return character >= range.first && character <= range.second;
    });
    // The blocks of other alphabets have their own punctuation and symbols, such as the Greek ";" and "·".
    const auto kind = U_GET_GC_MASK(static_cast<UChar32>(character));
    return in_blocks &&
           ((kind & (U_GC_L_MASK | U_GC_ND_MASK | U_GC_M_MASK)) != 0 || kNameSigns.find(character) != kNameSigns.npos);
}

void checkName(std::string_view name) {
    const std::u32string characters = platform::decodeUtf8(name);
    if (characters.size() < kShortestName || characters.size() > kLongestName) {
        throw Refusal{platform::concat("A name needs ", kShortestName, " to ", kLongestName, " characters.")};
    }
    // A character that is another one's twin, as the Greek question mark is the semicolon's, is judged as that one.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* const composer = icu::Normalizer2::getNFCInstance(status);
    std::string composed;
    if (U_SUCCESS(status)) composer->normalize(icu::UnicodeString::fromUTF8(name), status).toUTF8String(composed);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    if (!std::ranges::all_of(characters, fitsName) || !std::ranges::all_of(platform::decodeUtf8(composed), fitsName)) {
        throw Refusal{"A name may have letters, digits and blanks."};
    }
}

}  // namespace

Login Accounts::create(std::string_view typed) {
    // As HTML shows it, so that a run of blanks is one.
    const std::string name = singleSpaced(platform::trim(typed));
    checkName(name);
    Login login{players_.create(std::string(name)), newSecret()};
    store_.database().write("INSERT INTO accounts VALUES (?, ?, ?)", {login.id, digestOf(login.token), name});
    return login;
}

std::optional<PlayerId> Accounts::playerOf(std::string_view token) const {
    return store_.database().text("SELECT player FROM accounts WHERE token_hash = ?", {digestOf(token)});
}

std::optional<std::string> Accounts::socialName(const PlayerId& player) const {
    return store_.database().text("SELECT name FROM accounts WHERE player = ?", {player});
}

std::string Accounts::verificationOf(const PlayerId& player) const {
    const auto token_hash = store_.database().text("SELECT token_hash FROM accounts WHERE player = ?", {player});
    return digestOf(platform::concat("verification:", token_hash.value()));
}

}  // namespace quorvale::server
