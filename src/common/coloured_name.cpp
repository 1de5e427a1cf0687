/*
 * Pairs the characters of a name with its colours by order alone. colouredPlaces decides which
 * characters count, and next, html and parse all rely on it, so a change there shifts the colours
 * everywhere. The nth colour belongs to the nth such place.
 */
#include "common/coloured_name.h"

#include "platform/string_tools.h"

namespace quorvale {
namespace {

// The positions of the characters that take a colour.
std::vector<std::size_t> colouredPlaces(std::string_view text) {
    std::vector<std::size_t> places;
    for (std::size_t place = 0; place < text.size(); ++place) {
        // A space takes no colour unless it comes first: "Ab d" gives the places 0, 1 and 3.
        if (place == 0 || text[place] != ' ') places.push_back(place);
    }
    return places;
}

}  // namespace

std::optional<char> ColouredName::next() const {
    const std::vector<std::size_t> places = colouredPlaces(text);
    if (colours.size() >= places.size()) return std::nullopt;
    // The number of colours chosen so far is also the index of the next place.
    return text[places[colours.size()]];
}

std::string ColouredName::html() const {
    const std::vector<std::size_t> places = colouredPlaces(text);
    std::string html;
    std::size_t used = 0;
    for (std::size_t place = 0; place < text.size(); ++place) {
        // Characters beyond the chosen colours, and skipped spaces, go out without a font tag, so
        // an unfinished name can be shown too.
        if (used < colours.size() && used < places.size() && places[used] == place) {
            html += platform::concat("<font color='", colours[used++].text(), "'>", text[place], "</font>");
        } else {
            html += text[place];
        }
    }
    return html;
}

std::string ColouredName::format() const {
    std::vector<std::string> texts;
    for (const platform::Color colour : colours) texts.push_back(colour.text());
    return platform::concat(text, ':', platform::join(texts, ";"));
}

std::optional<ColouredName> ColouredName::parse(std::string_view argument) {
    const std::vector<std::string> halves = platform::split(argument, ':');
    if (halves.size() != 2) return std::nullopt;

    ColouredName name{.text = halves[0]};
    if (name.text.size() < kShortest || name.text.size() > kLongest) return std::nullopt;
    if (name.text.find_first_not_of(kCharacters) != std::string::npos) return std::nullopt;
    if (platform::contains(name.text, "  ")) return std::nullopt;

    for (const std::string& text : platform::split(halves[1], ';')) {
        const auto colour = platform::Color::parse(text);
        if (!colour) return std::nullopt;
        name.colours.push_back(*colour);
    }
    // Checked last, because the number of colours needed depends on the spaces: "Ab d" needs
    // three, "Abcd" four.
    if (name.colours.size() != colouredPlaces(name.text).size()) return std::nullopt;
    return name;
}

}  // namespace quorvale
