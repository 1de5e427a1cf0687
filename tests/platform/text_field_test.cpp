/*
 * Puts text fields into a Scene and checks how they wrap, shrink, trim, follow links, scroll and
 * load pictures. Two tests grow a field piece by piece, then give its html() to a second field in
 * one call and expect the same layout, so the second field serves as the reference. Taps, drags
 * and wheel turns go in through the scene, and what came of them is read from connected handlers,
 * link positions or the colour of a pixel.
 */
#include "platform/text/text_field.h"

#include <gmock/gmock.h>

#include "platform/string_tools.h"
#include "server/own_assets.h"
#include "support/scene.h"

namespace quorvale::test {
namespace {

using platform::concat;
using testing::ElementsAre;

// Starts away from the origin, so a position counted from the field instead of the stage would be
// off by 100. Its centre is (200, 150) and its bottom is 200.
constexpr Rect kPage{100, 100, 200, 100};
constexpr TextStyle kParagraphs = theme::kBody.paragraphs();
constexpr std::string_view kSentence = "Stick figures meet in lobbies to chat and to trade hats";

std::string linkedLines(int count) {
    std::string html;
    for (int i = 0; i < count; ++i) html += concat("<a href='event:", i, "'>line ", i, ".</a><br>");
    return html;
}

TEST(TextField, WrapsShrinksOrCutsByItsFlow) {
    struct Case {
        std::string_view what;
        TextStyle style;
        Size box;
        std::string html;
        int lines;
        bool overflows;
    };
    const std::string sentence(kSentence);
    const Case cases[] = {
        {"a line shrinks", theme::kTitle, {290, 30}, sentence, 1, false},
        {"then it is cut", theme::kTitle, {100, 30}, sentence, 1, true},
        {"a line stays one", theme::kBody, {200, 20}, "a<br>b\u2028c", 1, false},
        {"a line holds a large font", theme::kBody, {200, 15}, "<font size='20'>Big</font>", 1, false},
        {"a block shrinks", theme::kTitle.block(), {170, 28}, sentence, 2, false},
        {"paragraphs don't", kParagraphs, {200, 20}, sentence, 2, true},
        {"a long word is broken", kParagraphs, {200, 100}, std::string(30, 'm'), 2, false},
        {"empty lines count", kParagraphs, {200, 100}, "a<br><br>b<br>", 3, false},
    };
    Scene scene;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        auto& field = scene.root().add<TextField>(Rect{0, 0, one.box.width, one.box.height}, one.style);
        field.setHtml(one.html);
        EXPECT_EQ(field.lineCount(), one.lines);
        EXPECT_EQ(field.overflows(), one.overflows);
        // Holds for the overflowing cases too, so a line that is cut reports no more than the
        // width of its box.
        EXPECT_LE(field.textSize().width, one.box.width);
        // Height counts only where nothing overflows, with a tenth to spare: the large font in a
        // box 15 high must come to less than 16.5.
        EXPECT_TRUE(one.overflows || field.textSize().height < one.box.height * 1.1) << field.textSize().height;
    }
}

TEST(TextField, LaysAppendedTextOutAsIfItHadBeenSetAtOnce) {
    Scene scene;
    auto& grown = scene.root().add<TextField>(kPage, kParagraphs);
    auto& whole = scene.root().add<TextField>(kPage, kParagraphs);
    for (int i = 0; i < 120; ++i) {
        // Pieces 1 and 2 have no break between them, so the second must continue the first one's
        // line, while piece 0 has a break on both sides. The sentence has 55 characters, so
        // starting at 49 at most leaves some text in each piece.
        grown.appendHtml(concat(i % 3 == 0 ? "<br>" : "", kSentence.substr(i % 50), i % 4 == 0 ? "<br>" : ""));
        // Asks for the layout after each piece, so the next one is added to lines that were
        // already laid out.
        grown.lineCount();
    }
    whole.setHtml(grown.html());
    EXPECT_EQ(grown.lineCount(), whole.lineCount());
    EXPECT_EQ(grown.textSize(), whole.textSize());
}

TEST(TextField, KeepsItsNewestPiecesWhole) {
    Scene scene;
    auto& kept = scene.root().add<TextField>(kPage, kParagraphs);
    kept.keepNewestParagraphs(40);
    for (int i = 0; i < 1'000; ++i) {
        kept.appendHtml(concat(i % 3 == 0 ? "<p>" : "", i, ": ", kSentence.substr(i % 50), i % 4 == 0 ? "<br>" : ""));
        // Seven shares no factor with 3 or 4, so the layouts fall after pieces with each mix of
        // paragraph and break.
        if (i % 7 == 0) kept.lineCount();
    }
    // The pieces hold 30,500 characters of the sentence in all, and the bound is 100 * 55 = 5,500,
    // so old paragraphs must really be gone from the html.
    EXPECT_LE(kept.html().size(), 100 * kSentence.size());
    // 999 % 50 is 49, so the text must end in "999: e hats".
    EXPECT_TRUE(kept.text().ends_with(concat("999: ", kSentence.substr(999 % 50))));
    auto& whole = scene.root().add<TextField>(kPage, kParagraphs);
    // What is left after trimming must stand as html by itself; a cut inside a tag or a paragraph
    // would show as a difference here.
    whole.setHtml(kept.html());
    EXPECT_EQ(kept.text(), whole.text());
    EXPECT_EQ(kept.lineCount(), whole.lineCount());
    EXPECT_EQ(kept.textSize().height, whole.textSize().height);
}

TEST(TextField, FollowsOnlyEventAndWebLinksAndLeavesOtherTapsToItsHolder) {
    Scene scene;
    Node& row = scene.root().add();
    auto& field = row.add<TextField>(kPage, kParagraphs.centred());
    std::vector<std::string> heard;
    row.tapped.connect(row, [&] { heard.push_back("the row"); });
    field.link_tapped.connect(row, [&](const std::string& link) { heard.push_back(link); });

    field.setHtml(
        "<a href='event:card#7'><b>M</b>ira</a> <a href='https://example.org/'>web</a><br>"
        "<a href='file:///etc/passwd'>file</a>");
    // "Mira" is found although a bold tag splits it. The event link is heard without its "event:",
    // the web link is opened by the device, and the file link does neither.
    for (const char* link : {"Mira", "web", "file"}) scene.tapLink(link);
    scene.tapAt(kPage.centre());
    // setText takes markup as plain characters, so "typed" must not turn up among the links heard.
    field.setText("<a href='event:typed'>no link</a>");
    scene.tap(field);

    EXPECT_THAT(heard, ElementsAre("card#7", "the row"));
    EXPECT_THAT(scene.device.desktop.opened_urls, ElementsAre("https://example.org/"));
}

TEST(TextField, ScrollsWithinItsTextByWheelAndByDragging) {
    Scene scene;
    auto& field = scene.root().add<TextField>(kPage, kParagraphs);
    int links_tapped = 0;
    field.link_tapped.connect(field, [&] { ++links_tapped; });
    field.setHtml(linkedLines(300));
    const Point top = field.linkPosition("line 0.").value();
    // A link that is scrolled out of view has no position.
    EXPECT_FALSE(field.linkPosition("line 299."));

    field.scrollToEnd();
    const Point end = field.linkPosition("line 299.").value();
    // The last line ends as far above the bottom as the first began below the top: if top.y were
    // 110, end.y would be 190.
    EXPECT_NEAR(end.y, kPage.bottom() - (top.y - kPage.y), 0.5);
    // The text is at its end already, so dragging it further up must not move it.
    scene.drag(end, end - Point{0, 50});
    EXPECT_EQ(field.linkPosition("line 299."), end);

    const Point before = field.linkPosition("line 294.").value();
    scene.drag(before, before + Point{0, 40});
    EXPECT_NEAR(field.linkPosition("line 294.").value().y, before.y + 40, 0.5);
    // Both drags began on a link, and neither may count as a tap on it.
    EXPECT_EQ(links_tapped, 0);

    scene.stage().input.wheel(kPage.centre(), 1e6);
    EXPECT_EQ(field.linkPosition("line 0."), top);
}

TEST(TextField, LeavesTheWheelToItsListUnlessItScrolls) {
    Scene scene;
    Node& list = scene.root().add();
    auto& field = list.add().add<TextField>(kPage, kParagraphs, "short");
    double turned = 0;
    list.wheeled.connect(list, [&](double distance) { turned += distance; });

    scene.stage().input.wheel(kPage.centre(), -10);
    field.setHtml(linkedLines(30));
    scene.stage().input.wheel(kPage.centre(), -20);

    // The short text leaves its -10 to the list. With 30 lines the field scrolls and keeps the
    // -20, or the sum would be -30.
    EXPECT_EQ(turned, -10);
}

TEST(TextField, ShowsItsNewestWebPicturesUntilTheyAreUnloaded) {
    Scene scene;
    scene.backend.setPage("/new.png", std::string(server::ownAsset("web/portrait_0.png").value()));
    auto& field = scene.root().add<TextField>(kPage, kParagraphs);
    for (int i = 0; i < 100; ++i) field.appendHtml(concat("<img src='http://127.0.0.1/", i, ".png'><br>"));
    field.appendHtml("<img src='file:///new.png'><br><img id='7' src='http://127.0.0.1/new.png' width=60 height=60>");
    field.scrollToEnd();
    // The middle of the last picture, which is 60 by 60 and lies at the bottom left once the field
    // is scrolled to its end.
    const Point on_picture{kPage.x + 30, kPage.bottom() - 30};

    scene.advance(platform::Workers::kLookPeriod);  // Decoded off the thread.
    // Of 101 web pictures fewer than 20 are asked for, and the newest is among them.
    EXPECT_LT(scene.backend.requests.size(), 20u);
    EXPECT_THAT(scene.backend.subjects(Ask::kPage), testing::Contains("/new.png").Times(1));
    // No picture has this id, so the one shown must stay.
    field.unloadImage("8");
    EXPECT_NE(scene.stage().colorAt(on_picture), platform::kBlack);
    field.unloadImage("7");
    EXPECT_EQ(scene.stage().colorAt(on_picture), platform::kBlack);
}

}  // namespace
}  // namespace quorvale::test
