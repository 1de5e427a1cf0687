#include "simulation/forger.h"

#include <array>
#include <limits>

#include "common/catalogue.h"

namespace quorvale::test {
namespace {

using platform::concat;
using platform::Message;
using platform::Value;
using namespace std::string_view_literals;

constexpr std::string_view kLetters = "siudb";  // In the order of Value's types.
constexpr int kLongestTail = 32;                // Of a message whose handler reads a list of arguments.
constexpr std::size_t kLongText = 5000;

constexpr auto kWholes =
    std::to_array<std::int64_t>({0, -1, 1, 100, 101, 255, 1000, 20'000, 50'001, 1'000'000, -1'000'000, INT32_MAX,
                                 INT32_MIN, UINT32_MAX, INT64_MAX, INT64_MIN, 999'999'999'999});
constexpr std::array kReals{0.5,
                            -0.0,
                            1e-320,
                            1e9,
                            -1e15,
                            1e19,
                            1e300,
                            -1.7e308,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
constexpr std::array kListMarks{":;", ";:", ":,", ";;"};
constexpr auto kWords = std::to_array<std::string_view>({"yes", "yes", "no", "True", "False", "null", "all", "coins",
                                                         "Coins", "city", "Abcd", "Some Name", "welcome", "treasure",
                                                         "apple", "c_1", "Abcd:#FF0000;#00FF00;#0000FF;#FFFFFF"});
constexpr auto kOddTexts = std::to_array<std::string_view>({"",
                                                            " ",
                                                            ";",
                                                            ":",
                                                            ";;;;;;;;",
                                                            ":;,|_",
                                                            "||",
                                                            "$coins",
                                                            "../../etc/passwd",
                                                            "' OR 1=1 --",
                                                            "%s%n",
                                                            "1e308",
                                                            "NaN",
                                                            "-0",
                                                            "99999999999999999999999",
                                                            "\xFF\xFE",
                                                            "a\0b"sv,
                                                            "\n\n\n",
                                                            "😀é‮ب",
                                                            "<",
                                                            "<font size='9999'><b>",
                                                            "&#0;&#xD800;",
                                                            "<img src='http://127.0.0.1/x' width='1e9' height='-1'>",
                                                            "<a href='event:;'>x</a>",
                                                            "http://127.0.0.1/x"});

}  // namespace

Message Forger::forge(Traffic::Way way, RoomType room, const RouteShape& shape) {
    const std::size_t first = shape.words.size() - 1;
    const auto& samples = traffic_.samples(way, room, shape);
    if (!samples.empty() && random_.chance(0.6)) {
        Message copy = random_.pick(samples);
        while (random_.chance(0.6)) spoil(copy, first);
        return copy;
    }
    Message message{shape.words.front(), {shape.words.begin() + 1, shape.words.end()}};
    for (const char letter : shape.args) message.args.push_back(value(letter));
    if (shape.args.ends_with('*')) {
        for (auto more = random_.integer(0, kLongestTail); more > 0; --more) message.args.push_back(value('*'));
    }
    if (random_.chance(0.15)) spoil(message, first);
    return message;
}

void Forger::spoil(Message& message, std::size_t first) {
    std::vector<Value>& args = message.args;
    if (args.size() <= first) return args.push_back(value('*'));
    const auto chosen = args.begin() + random_.integer(static_cast<std::int64_t>(first), std::ssize(args) - 1);
    const auto* written = std::get_if<std::string>(&*chosen);
    switch (random_.integer(0, 7)) {
        case 0: args.erase(chosen, args.end()); break;
        case 1: *chosen = value('*'); break;
        case 2:
        case 3:
        case 4: *chosen = written ? garbled(*written) : value('d'); break;
        default: *chosen = value(kLetters[chosen->index()]);
    }
}

Value Forger::value(char letter) {
    switch (letter) {
        case 's': return text();
        case 'i': return static_cast<std::int32_t>(whole());
        case 'u': return static_cast<std::uint32_t>(whole());
        case 'd': return random_.chance(0.3) ? random_.pick(kReals) : static_cast<double>(whole());
        case 'b': return random_.chance(0.5);
        default: return value(random_.chance(0.5) ? 's' : random_.pick(kLetters));
    }
}

std::int64_t Forger::whole() {
    return random_.chance(0.4) ? random_.pick(kWholes) : random_.integer(0, random_.chance(0.6) ? 7 : 500);
}

std::string Forger::text() {
    if (random_.chance(0.02)) return std::string(kLongText, random_.pick("9W;< "));
    switch (random_.integer(0, 9)) {
        case 0: return std::string(random_.pick(kOddTexts));
        case 1: return concat(whole());
        case 2: return list();
        case 3:
        case 4: return traffic_.texts().empty() ? "" : random_.pick(traffic_.texts());
        default: return plausibleText();
    }
}

std::string Forger::plausibleText() {
    switch (random_.integer(0, 5)) {
        case 0: return random_.pick(players);
        case 1: return random_.pick(items);
        case 2: return std::string(random_.pick(kWords));
        case 3: return allItems()[random_.integer(0, std::ssize(allItems()) - 1)].code;
        default: return concat(random_.integer(1, random_.chance(0.5) ? 6 : 600));
    }
}

// Items and their counts, in one of the ways in which messages list them.
std::string Forger::list() {
    const std::string_view marks = random_.pick(kListMarks);
    std::string text;
    for (auto entries = random_.integer(1, 8); entries > 0; --entries) {
        text += random_.pick(items) + marks[0];
        text += concat(whole(), marks[1]);
    }
    if (random_.chance(0.5)) text.pop_back();
    return text;
}

std::string Forger::garbled(std::string text) {
    constexpr std::string_view kSeparators = ";:,|_ \"";
    const std::size_t from = text.find_last_of(kSeparators, random_.integer(0, std::ssize(text))) + 1;
    const std::size_t length = text.find_first_of(kSeparators, from) - from;
    switch (random_.integer(0, 3)) {
        case 0: return text.substr(0, from);
        case 1: return text + text.substr(from);
        case 2: return text.replace(from, length, concat(whole()));
        default: return text.replace(from, length, this->text());
    }
}

}  // namespace quorvale::test
