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
    EXPECT_EQ(paragraphs[1].align, Align::kCentre);
    EXPECT_EQ(paragraphs[2].align, std::nullopt);
}

TEST(HtmlReader, EndsOpenTagsWithThePiece) {
    auto paragraphs = read("<a href='event:x'><b>open");
    readHtml(" next", paragraphs);
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_EQ(paragraphs[0].runs.back().style, RunStyle{});
}

TEST(HtmlReader, BoundsNestingPicturesAndParagraphs) {
    EXPECT_EQ(plainTextOf(repeated("<b><i>", 20'000) + "deep" + repeated("</u>", 20'000)), "deep");
    EXPECT_EQ(read("<img src=x width=1e9 height=-4>")[0].runs[0].image->size, (Size{100, 1}));

    for (const std::string_view piece : {"plain words ", "<b>x</b>y"}) {
        std::vector<Paragraph> paragraphs;
        for (int i = 0; i < 1000; ++i) readHtml(piece, paragraphs);
        EXPECT_GT(paragraphs.size(), 2u) << "text without breaks must not be shaped in one piece";
        EXPECT_EQ(plainTextOf(paragraphs), repeated(plainTextOf(piece), 1000));
    }
}

TEST(HtmlReader, ReadsAnyJumbleAndGivesEscapedTextBack) {
    const std::string_view pieces[] = {"<", ">",  "</", "/>", "font", "a", "img", "p",    "br",   " ", "=",
                                       "'", "\"", "&",  "#",  ";",    "x", "9",   "size", "\xFF", "é"};
    RandomSource random(1);
    for (int round = 0; round < 1000; ++round) {
        std::string jumble;
        for (int i = 0; i < 30; ++i) jumble += random.pick(pieces);
        EXPECT_LE(plainTextOf(jumble).size(), jumble.size()) << jumble;
        EXPECT_EQ(plainTextOf(escapeHtml(jumble)), jumble);
    }
}

}  // namespace
}  // namespace quorvale::platform
