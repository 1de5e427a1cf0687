/*
 * Checks the copy of a text field, found by the name "mirror", that appears when a soft keyboard
 * is announced. The fixture types "hi" into a chat field and then emits the shown signal, so each
 * test begins with typed text and an open keyboard. The tests go on through input signals, keys
 * and taps, and compare mirror, field and focus.
 */
#include <gmock/gmock.h>

#include "common/widgets/field.h"
#include "support/scripted_game.h"

namespace quorvale::test {
namespace {

constexpr Rect kKeyboard{0, 230, 600, 220};

struct SoftKeyboard : testing::Test {
    SoftKeyboard() {
        game.hub.hooks.chat_input = chat;
        game.type(chat, "hi");
        game.stage().input.soft_keyboard_shown.emit(kKeyboard);
    }

    const TextField& mirror() const { return dynamic_cast<TextField&>(game.find("mirror")); }

    ScriptedGame game;
    // Has to stay below game: members are built in this order, and the initializer reaches into
    // game.hub.
    InputField& chat = addField(game.hub.layers.windows, {20, 300, 200, 26}, "Say something");
};

TEST_F(SoftKeyboard, TheMirrorFollowsTheFieldAboveTheKeyboard) {
    game.stage().input.text({" all"});
    EXPECT_EQ(mirror().text(), "hi all");
    EXPECT_EQ(mirror().sceneBounds().bottom(), kKeyboard.y);

    game.stage().input.soft_keyboard_hidden.emit();
    EXPECT_EQ(mirror().text(), "");
    EXPECT_FALSE(mirror().sceneBounds().overlaps(kCanvas));
    EXPECT_EQ(game.stage().input.focus(), nullptr);
}

TEST_F(SoftKeyboard, EnterHidesTheMirrorAndEndsTheTyping) {
    game.hitKey(platform::Key::kEnter);
    EXPECT_FALSE(game.has("mirror"));
    EXPECT_EQ(game.stage().input.focus(), nullptr);
}

TEST_F(SoftKeyboard, CopyAndPasteWorkOnTheChatInput) {
    game.tap("Copy");
    // Paste looks at the length beforehand: 99 characters still take the whole " hi" and end at
    // 102, while 100 stay as they are. An empty field gets no leading space.
    const std::string almost_full(99, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"", "hi"}, {almost_full, almost_full + " hi"}, {almost_full + 'x', almost_full + 'x'}};
    for (const auto& [before, after] : cases) {
        chat.setText(before);
        game.tap("Paste");
        EXPECT_EQ(chat.text(), after);
    }
    EXPECT_EQ(game.stage().input.focus(), &chat);
}

}  // namespace
}  // namespace quorvale::test
