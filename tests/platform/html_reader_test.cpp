/*
 * Feeds small, broken and enormous pieces of HTML to the reader and checks the paragraphs, runs
 * and styles that come out. The reader appends to a list the caller owns, so some tests call it
 * repeatedly on one list to see what carries over from piece to piece. Many checks compare the
 * plain text, because bad markup should cost as little of the visible text as possible. The later
 * tests set upper bounds on what one piece may produce.
 */
#include "platform/text/html_reader.h"

#include <gmock/gmock.h>

#include "platform/random_source.h"
#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

std::vector<Paragraph> read(std::string_view html) {
    std::vector<Paragraph> paragraphs;
    readHtml(html, paragraphs);
    return paragraphs;
}

std::string repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

TEST(HtmlReader, ShowsAsMuchTextAsItCan) {
    // A reference that names no character stays as written: 0, the surrogate D800 and 110000,
    // which is one past the last code point. Unknown tags vanish, but brackets that form no tag
    // are text. References are decoded once, so "&amp;amp;" gives "&amp;", and a break at the very
    // end adds no line.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"one<br>two<BR/>three\r\nfour<br>", "one\ntwo\nthree\nfour"},
        {"<p>one</p><p>two</p>three", "one\ntwo\nthree"},
        {"&lt;b&gt; &amp;amp; &quot;&apos; &#65;&#x1F49C;", "<b> &amp; \"' A💜"},
        {"&nope; &#0; &#xD800; &#x110000; &#; a & b &lt", "&nope; &#0; &#xD800; &#x110000; &#; a & b &lt"},
        {">> a < b > c <3 <>", ">> a < b > c <3 <>"},
        {"<blink>unknown</blink></b> tags", "unknown tags"},
        {"<font color='#FF0000>no closing quote</font>", "no closing quote"},
        {"cut <font color=", "cut <font color="},
        {"<<b>b>", "<b>"},
    };
    for (const auto& [html, text] : cases) EXPECT_EQ(plainTextOf(html), text) << html;
}

TEST(HtmlReader, GivesEachStretchTheStyleOfItsOpenTags) {
    const Color red = Color::rgb(0xFF0000);
    // Each piece ends in "x", and the style of that last run is compared. Sizes are held between 9
    // and 20, a colour that can't be read leaves the outer one in force, and a hundred "<hr>" must
    // not use up the nesting that the following "<b>" needs.
    const std::pair<std::string, RunStyle> cases[] = {
        {"<FONT Color = #ff0000 size=\"16\"><b>x", {.color = red, .size = 16, .bold = true}},
        {"<font color='#FF0000'><font color='#00FF00'>green</font><font color='sick'>x", {.color = red}},
        {"<font size='900'><i>x", {.size = 20, .italic = true}},
        {"<font size='1'><u>x", {.size = 9, .underline = true}},
        {"<a target='_blank' href='event:a&amp;b'>x", {.link = "event:a&b"}},
        {"<b>bold<br>x", {.bold = true}},
        {"<b><i>crossed</b></i>x", {}},
        {repeated("<hr>", 100) + "<b>x", {.bold = true}},
    };
    for (const auto& [html, style] : cases) EXPECT_EQ(read(html).back().runs.back().style, style) << html;
}

TEST(HtmlReader, KeepsAParagraphsAlignmentAcrossItsBreaks) {
    const auto paragraphs = read("<p align='center'>one<br>two</p>three");
    ASSERT_EQ(paragraphs.size(), 3u);
    // The break starts a new paragraph inside the same "<p>", so it inherits the alignment. Text
    // after the closing tag has none of its own.
    EXPECT_EQ(paragraphs[1].align, Align::kCentre);
    EXPECT_EQ(paragraphs[2].align, std::nullopt);
}

TEST(HtmlReader, EndsOpenTagsWithThePiece) {
    auto paragraphs = read("<a href='event:x'><b>open");
    // The second piece continues the last paragraph, yet the link and bold left open by the first
    // must not leak into it.
    readHtml(" next", paragraphs);
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_EQ(paragraphs[0].runs.back().style, RunStyle{});
}

TEST(HtmlReader, BoundsNestingPicturesAndParagraphs) {
    // Forty thousand tags are opened and twenty thousand closing tags match none of them, yet the
    // text between comes through.
    EXPECT_EQ(plainTextOf(repeated("<b><i>", 20'000) + "deep" + repeated("</u>", 20'000)), "deep");
    // The picture's sides are clamped, the width from a thousand million down to 100 and the
    // height from -4 up to 1.
    EXPECT_EQ(read("<img src=x width=1e9 height=-4>")[0].runs[0].image->size, (Size{100, 1}));

    for (const std::string_view piece : {"plain words ", "<b>x</b>y"}) {
        std::vector<Paragraph> paragraphs;
        // Each call adds only a few letters, so a bound that looked at one piece alone would let
        // the last paragraph grow without end.
        for (int i = 0; i < 1000; ++i) readHtml(piece, paragraphs);
        EXPECT_GT(paragraphs.size(), 2u) << "text without breaks must not be shaped in one piece";
        EXPECT_EQ(plainTextOf(paragraphs), repeated(plainTextOf(piece), 1000));
    }
}

TEST(HtmlReader, BreaksLongStretchesAndKeepsTheirText) {
    const std::string words = repeated("word ", 1'600);
    const std::string word = repeated("é", 3'000);
    for (const std::string& html : {words, word, "<b>" + words + "</b>" + word}) {
        const std::vector<Paragraph> paragraphs = read(html);
        EXPECT_GE(paragraphs.size(), 2u);
        for (const Paragraph& paragraph : paragraphs) EXPECT_LE(paragraph.text().size(), 4'000u);
        // The plain text equals the source, so a paragraph split for length must not show up as a
        // line break.
        EXPECT_EQ(plainTextOf(paragraphs), html.starts_with("<b>") ? words + word : html) << "no letter may be lost";
    }
    EXPECT_TRUE(read(words)[0].text().ends_with("word ")) << "a stretch breaks after a blank";
}

// What a hostile server might send in one piece: the reader takes no more of it than is worth laying out.
TEST(HtmlReader, CutsAPieceThatIsTooLongToShow) {
    const std::pair<std::string_view, std::string> cases[] = {
        {"one long word", std::string(500'000, 'w')},
        {"a word of 10 MB", std::string(10 << 20, 'w')},
        {"many lines", repeated("<br>", 100'000)},
        {"many styles", repeated("<b>x</b><i>y</i>", 50'000)},
        {"many pictures", repeated("<img src='http://127.0.0.1/x'>", 20'000)},
        {"markup alone", repeated("<b></b>", 1'000'000)},
    };
    for (const auto& [what, html] : cases) {
        // The list already holds text, which has to survive when the new piece is cut.
        std::vector<Paragraph> paragraphs = {{.runs = {{"before "}}}};
        const std::size_t read_bytes = readHtml(html, paragraphs);
        std::size_t runs = 0;
        for (const Paragraph& paragraph : paragraphs) runs += paragraph.runs.size();
        // The reader returns how many bytes it took. Fewer than the whole shows that it stopped
        // early instead of walking through the rest.
        EXPECT_LT(read_bytes, html.size()) << what;
        EXPECT_LE(paragraphs.size(), 1'000u) << what;
        EXPECT_LE(runs, 4'000u) << what;
        EXPECT_LE(plainTextOf(paragraphs).size(), 20'000u) << what;
        EXPECT_TRUE(plainTextOf(paragraphs).starts_with("before ")) << what;
        EXPECT_TRUE(plainTextOf(paragraphs).ends_with("…")) << what;
    }
    const std::string whole = repeated("A line of the chat.<br>", 300);
    std::vector<Paragraph> paragraphs;
    // These 300 lines come to 6,900 bytes, which is within the bounds, so the piece is read to its
    // end and gets no ellipsis.
    EXPECT_EQ(readHtml(whole, paragraphs), whole.size());
    EXPECT_FALSE(plainTextOf(paragraphs).ends_with("…"));
}

TEST(HtmlReader, ReadsAnyJumbleAndGivesEscapedTextBack) {
    const std::string_view pieces[] = {"<", ">",  "</", "/>", "font", "a", "img", "p",    "br",   " ", "=",
                                       "'", "\"", "&",  "#",  ";",    "x", "9",   "size", "\xFF", "é"};
    // The fixed seed gives the same jumbles on each run, so a failure can be repeated.
    RandomSource random(1);
    for (int round = 0; round < 1000; ++round) {
        std::string jumble;
        for (int i = 0; i < 30; ++i) jumble += random.pick(pieces);
        EXPECT_LE(plainTextOf(jumble).size(), jumble.size()) << jumble;
        // Escaping has to undo whatever the reader would treat as markup. The lone byte FF is not
        // valid UTF-8 and must come back unchanged as well.
        EXPECT_EQ(plainTextOf(escapeHtml(jumble)), jumble);
    }
}

}  // namespace
}  // namespace quorvale::platform
