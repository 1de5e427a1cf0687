#include "platform/text/html_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

constexpr std::size_t kDeepestNesting = 32;
constexpr std::size_t kLongestEntity = 10;
constexpr std::size_t kLongestLink = 2048;
constexpr std::size_t kMostRuns = 400;
constexpr std::size_t kLongestParagraph = 4000;  // In bytes.
// Of one piece of HTML: what lies beyond is cut, so that no text costs more to lay out than a screenful of it.
constexpr std::size_t kLongestHtml = 256 << 10;
constexpr std::size_t kMostShownBytes = 16 << 10;
constexpr std::size_t kMostParagraphsRead = 400;
constexpr std::size_t kMostRunsRead = 2000;
constexpr std::string_view kCutMark = "…";
constexpr double kLargestText = 20;
constexpr double kUsualImageSide = 20;
constexpr double kLargestImageSide = 100;
constexpr std::string_view kBlanks = " \t\r\n";

constexpr auto kStyleTags = std::to_array<std::string_view>({"font", "b", "i", "u", "a"});

constexpr auto kEntities = std::to_array<std::pair<std::string_view, char32_t>>(
    {{"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'}});

std::optional<char32_t> entityNamed(std::string_view name) {
    for (const auto& [known, character] : kEntities) {
        if (known == name) return character;
    }
    if (!name.starts_with('#')) return std::nullopt;
    const bool is_hex = name.starts_with("#x") || name.starts_with("#X");
    name.remove_prefix(is_hex ? 2 : 1);
    std::uint32_t code = 0;
    const char* const end = name.data() + name.size();
    if (std::from_chars(name.data(), end, code, is_hex ? 16 : 10).ptr != end) return std::nullopt;
    if (code < U' ' || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return code;
}

std::string decodeEntities(std::string_view html) {
    std::string text;
    for (std::size_t i = 0; i < html.size(); ++i) {
        const std::size_t length = html[i] == '&' ? html.substr(i + 1, kLongestEntity).find(';') : html.npos;
        const auto character = length == html.npos ? std::nullopt : entityNamed(html.substr(i + 1, length));
        if (character) {
            text += encodeUtf8({&*character, 1});
            i += length + 1;
        } else {
            text += html[i];
        }
    }
    return text;
}

std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

// At most `most` bytes of the text, ending where a character ends.
std::string_view startOf(std::string_view text, std::size_t most) {
    if (text.size() <= most) return text;
    while (most > 0 && (static_cast<unsigned char>(text[most]) & 0xC0) == 0x80) --most;
    return text.substr(0, most);
}

// Where a piece of at most `most` bytes may end: after its last blank, or else after a character if a word may be cut.
// Nothing when it may not.
std::size_t pieceEnd(std::string_view text, std::size_t most, bool may_cut_word) {
    const std::string_view start = startOf(text, most);
    if (start.size() == text.size()) return start.size();
    const std::size_t blank = start.find_last_of(' ');
    if (blank != start.npos) return blank + 1;
    return may_cut_word ? start.size() : 0;
}

void skip(std::string_view& text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

struct Tag {
    std::string name;
    bool closes = false;
    std::map<std::string, std::string, std::less<>> attributes;

    std::string attribute(std::string_view key) const {
        const auto found = attributes.find(key);
        return found == attributes.end() ? "" : found->second;
    }
};

// `inside` is what stands between the angle brackets. Nothing if that is no tag, as in "a < b > c".
std::optional<Tag> readTag(std::string_view inside) {
    Tag tag{.closes = inside.starts_with('/')};
    if (tag.closes) inside.remove_prefix(1);
    tag.name = lowerCase(takeUntil(inside, " \t\r\n/"));
    if (tag.name.empty() || tag.name.front() < 'a' || tag.name.front() > 'z') return std::nullopt;
    for (skip(inside, " \t\r\n/"); !inside.empty(); skip(inside, " \t\r\n/")) {
        std::string key = lowerCase(takeUntil(inside, " \t\r\n="));
        skip(inside, kBlanks);
        if (!inside.starts_with('=')) continue;
        skip(inside, "= \t\r\n");
        const bool quoted = inside.starts_with('"') || inside.starts_with('\'');
        const std::string_view stops = quoted ? inside.substr(0, 1) : kBlanks;
        if (quoted) inside.remove_prefix(1);
        tag.attributes.emplace(std::move(key), decodeEntities(takeUntil(inside, stops)));
        if (!inside.empty()) inside.remove_prefix(1);
    }
    return tag;
}

class Reader {
public:
    explicit Reader(std::vector<Paragraph>& paragraphs) : paragraphs_(paragraphs) {
        if (paragraphs_.empty()) paragraphs_.emplace_back();
        paragraph_bytes_ = paragraphs_.back().text().size();
    }

    // Returns how many bytes it read: the rest is cut.
    std::size_t read(const std::string_view whole) {
        std::string_view html = startOf(whole, kLongestHtml);
        if (const std::size_t tag = html.find_last_of('<'); html.size() < whole.size() && tag != html.npos) {
            if (html.find('>', tag) == html.npos) html = html.substr(0, tag);  // Not half a tag.
        }
        while (!html.empty() && !isFull()) {
            const std::string_view found = html.substr(0, html.find_first_of("<\n"));
            const std::string_view stretch = startOf(found, shown_bytes_left_);
            html.remove_prefix(stretch.size());
            addText(decodeEntities(stretch));
            if (html.empty() || stretch.size() < found.size()) break;
            const bool is_break = html.front() == '\n';
            html.remove_prefix(1);
            if (is_break) {
                breakLine();
            } else if (!takeTag(html)) {
                addText("<");
            }
        }
        const auto read = static_cast<std::size_t>(html.data() - whole.data());
        if (read < whole.size()) addText(std::string(kCutMark));
        return read;
    }

private:
    struct Open {
        std::string name;
        RunStyle style;
    };

    const RunStyle& style() const {
        static const RunStyle kPlain;
        return open_.empty() ? kPlain : open_.back().style;
    }

    bool isFull() const { return shown_bytes_left_ == 0 || paragraphs_left_ == 0 || runs_left_ == 0; }

    void breakLine() {
        paragraphs_.push_back({.align = paragraphs_.back().align});
        paragraph_bytes_ = 0;
        paragraphs_left_ -= std::min<std::size_t>(paragraphs_left_, 1);
    }

    std::vector<TextRun>& runsWithRoom() {
        if (paragraphs_.back().runs.size() >= kMostRuns || paragraph_bytes_ >= kLongestParagraph) {
            breakLine();
            paragraphs_.back().continues = true;
        }
        return paragraphs_.back().runs;
    }

    void addRun(TextRun run) {
        runsWithRoom().push_back(std::move(run));
        runs_left_ -= std::min<std::size_t>(runs_left_, 1);
    }

    // A long stretch is cut into paragraphs, preferably at a blank: the line breaking of one costs more than linear
    // time.
    void addText(std::string text) {
        std::erase(text, '\r');
        shown_bytes_left_ -= std::min(shown_bytes_left_, text.size());
        for (std::string_view rest = text; !rest.empty();) {
            std::vector<TextRun>& runs = runsWithRoom();
            const std::size_t piece = pieceEnd(rest, kLongestParagraph - paragraph_bytes_, paragraph_bytes_ == 0);
            if (piece == 0) {
                paragraph_bytes_ = kLongestParagraph;  // The word goes on in a paragraph of its own.
                continue;
            }
            if (runs.empty() || runs.back().image || runs.back().style != style()) addRun({"", style()});
            paragraphs_.back().runs.back().text += rest.substr(0, piece);
            paragraph_bytes_ += piece;
            rest.remove_prefix(piece);
        }
    }

    // The search stops at the next "<", so that a flood of them is read in linear time.
    bool takeTag(std::string_view& html) {
        const std::size_t end = html.find_first_of("<>");
        if (end == html.npos || html[end] != '>') return false;
        const std::optional<Tag> tag = readTag(html.substr(0, end));
        if (!tag) return false;
        html.remove_prefix(end + 1);
        apply(*tag);
        return true;
    }

    void apply(const Tag& tag) {
        if (tag.name == "br") {
            breakLine();
        } else if (tag.name == "p") {
            if (!paragraphs_.back().runs.empty()) breakLine();
            paragraphs_.back().align = alignOf(lowerCase(tag.attribute("align")));
        } else if (tag.closes) {
            const auto opened =
                std::find_if(open_.rbegin(), open_.rend(), [&](const Open& one) { return one.name == tag.name; });
            if (opened != open_.rend()) open_.erase(opened.base() - 1, open_.end());
        } else if (tag.name == "img") {
            addImage(tag);
        } else if (open_.size() < kDeepestNesting && std::ranges::count(kStyleTags, tag.name) > 0) {
            open_.push_back({tag.name, styledBy(tag)});
        }
    }

    static std::optional<Align> alignOf(std::string_view word) {
        if (word == "left") return Align::kLeft;
        if (word == "center") return Align::kCentre;
        if (word == "right") return Align::kRight;
        return std::nullopt;
    }

    void addImage(const Tag& tag) {
        const auto side = [&](std::string_view key) {
            return std::clamp(parseNumber(tag.attribute(key)).value_or(kUsualImageSide), 1.0, kLargestImageSide);
        };
        const InlineImage image{tag.attribute("src"), tag.attribute("id"), {side("width"), side("height")}};
        addRun({"", style(), image});
    }

    RunStyle styledBy(const Tag& tag) const {
        RunStyle styled = style();
        styled.bold |= tag.name == "b";
        styled.italic |= tag.name == "i";
        styled.underline |= tag.name == "u";
        if (tag.name == "a" && tag.attribute("href").size() <= kLongestLink) styled.link = tag.attribute("href");
        if (tag.name != "font") return styled;
        if (const auto color = Color::parse(tag.attribute("color"))) styled.color = color;
        if (const auto size = parseNumber(tag.attribute("size")))
            styled.size = std::clamp(*size, kSmallestText, kLargestText);
        return styled;
    }

    std::vector<Paragraph>& paragraphs_;
    std::size_t paragraph_bytes_ = 0;  // Of the last.
    std::vector<Open> open_;
    std::size_t shown_bytes_left_ = kMostShownBytes;
    std::size_t paragraphs_left_ = kMostParagraphsRead;
    std::size_t runs_left_ = kMostRunsRead;
};

}  // namespace

std::string Paragraph::text() const {
    std::string all;
    for (const TextRun& run : runs) all += run.text;
    return all;
}

std::size_t readHtml(std::string_view html, std::vector<Paragraph>& paragraphs) {
    return Reader(paragraphs).read(html);
}

std::string plainTextOf(std::string_view html) {
    std::vector<Paragraph> paragraphs;
    readHtml(html, paragraphs);
    return plainTextOf(paragraphs);
}

std::string plainTextOf(const std::vector<Paragraph>& paragraphs) {
    std::string text;
    for (const Paragraph& paragraph : paragraphs) {
        if (paragraph.continues) text.pop_back();
        text += paragraph.text() + '\n';
    }
    // The last line has no break after it, and neither does a break at the very end begin a line.
    for (int i = 0; i < 2 && text.ends_with('\n'); ++i) text.pop_back();
    return text;
}

}  // namespace quorvale::platform
