/*
 * Types into a text field through the stage's input, as a player would, and reads back the text.
 * The fixture focuses the field first and counts its edited signal, so tests can tell the player's
 * changes from those made by code. Typing a visible mark such as "|" or "!" reveals where the
 * caret stands or what is selected, because the mark lands at the caret or replaces the selection.
 */
#include "platform/text/input_field.h"

#include <gmock/gmock.h>

#include "support/scene.h"

namespace quorvale::test {
namespace {

using platform::Key;
using platform::KeyEvent;

constexpr Rect kField{100, 100, 200, 20};

KeyEvent shifted(Key key) {
    return {.key = key, .shift = true};
}

KeyEvent control(char letter) {
    return {.key = Key::kLetter, .letter = letter, .control = true};
}

struct Typing : testing::Test, Scene {
    Typing() {
        field.focus();
        field.edited.connect(field, [this] { ++edits; });
    }

    void enter(std::string text) { stage().input.text({std::move(text)}); }

    platform::InputField& field = root().add<platform::InputField>(kField, theme::kBody);
    int edits = 0;
};

TEST_F(Typing, EndsWhenSomethingAppearsOverTheField) {
    // The first cover lies below the field, which spans 100 to 120 downwards, so the "x" still
    // lands. The second hides the whole canvas and ends the typing.
    for (const Rect rect : {kField.moved({0, 100}), kCanvas}) {
        platform::Box& cover = root().add<platform::Box>(rect, theme::kWellBox);
        cover.hide();
        cover.show();
        enter("x");
    }
    EXPECT_EQ(field.text(), "x");
}

TEST_F(Typing, KeysMoveSelectAndDelete) {
    struct Case {
        std::string_view before;
        std::vector<KeyEvent> keys;
        std::string_view after;  // With "|" typed last.
    };
    // In the fifth row the caret goes before "d" and then selects "bc", which the mark replaces.
    // In the sixth, Right collapses the selection to its right end. An accent goes together with
    // its letter, and in the last row copying with nothing selected leaves the clipboard as it
    // was.
    const Case cases[] = {
        {"abc", {{Key::kLeft}, {Key::kBackspace}}, "a|c"},
        {"abc", {{Key::kHome}, {Key::kLeft}, {Key::kBackspace}, {Key::kDelete}}, "|bc"},
        {"abc", {{Key::kRight}, {Key::kDelete}}, "abc|"},
        {"", {{Key::kBackspace}, {Key::kRight}}, "|"},
        {"abcd", {{Key::kLeft}, shifted(Key::kLeft), shifted(Key::kLeft)}, "a|d"},
        {"abcd", {{Key::kLeft}, shifted(Key::kHome), {Key::kRight}}, "abc|d"},
        {"美💜e\u0301", {{Key::kBackspace}, {Key::kLeft}}, "美|💜"},
        {"abc", {shifted(Key::kLeft), control('X'), {Key::kHome}, control('V')}, "c|ab"},
        {"ab", {control('A'), control('C'), {Key::kEnd}, control('C'), control('V')}, "abab|"},
    };
    for (const Case& one : cases) {
        field.setText(one.before);
        for (const KeyEvent& key : one.keys) keyDown(key);
        enter("|");
        EXPECT_EQ(field.text(), one.after);
    }
}

TEST_F(Typing, TheLengthLimitCountsCharactersAndBindsOnlyThePlayer) {
    field.setMaxLength(4);
    enter("美💜");
    device.desktop.clipboard = "a\nbcd";
    keyDown(control('V'));
    enter("e");
    // Two of the four places are taken, so the paste loses its line break and only "ab" fits. The
    // "e" after it is refused.
    EXPECT_EQ(field.text(), "美💜ab");

    field.setText("longer");
    enter("e");
    EXPECT_EQ(field.text(), "longer");
    // Only the first entry and the paste count: neither setText nor refused typing emits the
    // signal.
    EXPECT_EQ(edits, 2);
}

TEST_F(Typing, WhatIsRefusedLeavesTheSelectionAlone) {
    field.setAllowed("0123456789");
    enter("1,200 coins");
    keyDown(control('A'));
    enter("x");
    keyDown(control('V'));
    EXPECT_EQ(field.text(), "1200");
    // The digit replaces all of "1200", which proves that the selection outlived the two refused
    // inputs.
    enter("5");
    EXPECT_EQ(field.text(), "5");
}

TEST_F(Typing, AnInputMethodsTextCountsOnlyOnceItIsCommitted) {
    field.setText("ab");
    hitKey(Key::kLeft);
    // Text still being composed changes neither the field nor the count of edits. The commit below
    // is the single edit.
    stage().input.text({.composing = "mi"});
    EXPECT_EQ(field.text(), "ab");
    enter("美");
    EXPECT_EQ(field.text(), "a美b");
    EXPECT_EQ(edits, 1);
}

TEST_F(Typing, ThePointerPlacesTheCaretAndSelects) {
    const Point start{kField.x + 1, kField.centre().y};
    const Point end{kField.right() - 1, start.y};
    field.setText("word");
    tapAt(start);
    enter("a ");
    EXPECT_EQ(field.text(), "a word");

    // Dragging from the right edge to the left selects the whole text, so the letters replace it.
    drag(end, start, 1s);
    enter(std::string(80, 'm'));
    tapAt(end);
    enter("!");
    // A tap near the right edge may fall just before the last letter, hence 79 or more instead of
    // exactly 80.
    EXPECT_GE(field.text().find('!'), 79u) << "a long text slides to keep its end in view";
}

}  // namespace
}  // namespace quorvale::test
