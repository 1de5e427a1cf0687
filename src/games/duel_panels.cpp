/*
 * Builds the windows before and after a duel. DuelLoading presents the two players and cannot be
 * closed by the player, so its owner removes it when the duel starts. DuelResultPanel shows the
 * outcome, reports it once, from its constructor, and then carries the chat: sendChatLine passes
 * typed lines out and showChatLine puts lines into the view. Neither calls the other, so a sent
 * line shows only when showChatLine is called with it.
 */
#include "games/duel_panels.h"

#include <algorithm>

#include "common/falling_rules.h"
#include "common/messages/games.h"
#include "common/widgets/layout.h"
#include "games/figure.h"
#include "platform/string_tools.h"

namespace quorvale::falling {
namespace {

using platform::concat;

constexpr WindowLayout kLoadingLayout{
    .title = "Get ready to jump!", .size = {320, 180}, .centre = {300, 165}, .closable = false};
// Leaves two cells (296 - 56) / 2 = 120 wide, at 12 to 132 and 188 to 308; kVersusRect, 134 to
// 186, sits in the gap.
constexpr Grid kCorners{{12, 44, 296, 124}, 2, 1, 56};
constexpr double kNameHeight = 26;
constexpr double kPortraitScale = 1.35;
constexpr Rect kVersusRect{134, 70, 52, 30};
constexpr Point kSpinnerCentre{160, 122};

constexpr Size kResultSize{340, 316};
constexpr Rect kVerdictRect{12, 44, 316, 80};
constexpr Rect kTrophyRect{14, 56, 112, 56};
constexpr Rect kHeadRect{42, 56, 56, 56};
constexpr Rect kVerdictLineRect{128, 58, 194, 26};
constexpr Rect kPointsRect{128, 86, 194, 22};
constexpr Rect kMatchesRect{12, 128, 316, 18};
constexpr Rect kChatRect{12, 150, 316, 118};
constexpr Rect kInputRect{12, 276, 230, 28};
constexpr Rect kBackRect{248, 276, 80, 28};

}  // namespace

DuelLoading::DuelLoading(Stage& stage, std::string_view own_name, std::string_view enemy_name)
    : Window(stage, kLoadingLayout) {
    // Runs only within the constructor, so it can capture by reference. The portrait gets what the
    // name line and the margins leave of the cell.
    const auto present = [&](std::size_t corner, std::string_view name, Color gear) {
        const Rect cell = kCorners.cell(corner);
        const Rect line{cell.x, cell.bottom() - kNameHeight, cell.width, kNameHeight};
        const Rect ground = Rect::between(cell.grown(-theme::kGap).topLeft(), {cell.right() - theme::kGap, line.y});
        body().add<Box>(cell, theme::kRowBox);
        body().add<Box>(ground, BoxStyle{.fill = theme::kSkyTop, .radius = 6, .fill_bottom = theme::kSkyBottom});
        auto& figure = body().addAt<Figure>(ground.centre(), gear);
        figure.setScale(kPortraitScale);
        // Mirrors the right-hand figure by its x scale alone; the height keeps kPortraitScale.
        if (corner > 0) figure.setScaleX(-kPortraitScale);
        figure.onFrame([&figure] { figure.flutter(); });
        body().add<TextField>(line, theme::kStrong.centred()).setHtml(name);
    };
    present(0, own_name, Figure::kOwnColor);
    present(1, enemy_name, Figure::kOpponentColor);
    body().add<TextField>(kVersusRect, theme::kTitle.sized(24).centred(), "VS");
    body().addAt<Spinner>(kSpinnerCentre, 24);
}

DuelResultPanel::DuelResultPanel(AppRoot& hub, const std::string& enemy_name, bool won)
    : Window(hub.stage, {.title = won ? "Victory!" : "Defeat", .size = kResultSize, .closable = false}), hub_(hub) {
    const PlayerRecord& record = hub.records.player_record;
    // Without a space find gives npos, and substr then takes the whole name; "Red Fox" is cut to
    // "Red".
    const std::string first_word = enemy_name.substr(0, enemy_name.find(' '));
    // The record may not count this duel yet. With 0 and 0 on record, a first duel that was won
    // still reads 1 played and 1 won.
    const std::int32_t matches = std::max(record.duels_played, 1);
    const std::int32_t matches_won = std::max(record.duels_won, won ? 1 : 0);

    body().add<Box>(kVerdictRect, theme::kWellBox);
    body().add<Sprite>(won ? kTrophyRect : kHeadRect,
                       Art{won ? "games/trophy" : "games/piece_head", {Figure::kOwnColor}});
    body().add<TextField>(kVerdictLineRect, theme::kStrong.sized(16),
                          concat(won ? "You defeated " : "You lost from ", first_word));
    body().add<TextField>(
        kPointsRect, theme::kHeading.colored(won ? theme::kMint : theme::kCoral),
        won ? concat("+", kDuelPoints, " points added!") : concat("-", kDuelPoints, " points removed!"));
    body().add<TextField>(kMatchesRect, theme::kNote.centred(),
                          concat("total matches played:", matches, " and matches won: ", matches_won));

    body().add<Box>(kChatRect, theme::kPaperBox);
    chat_ = &body().add<TextField>(kChatRect.grown(-theme::kGap), theme::kOnPaper.paragraphs());
    input_ = &addField(body(), kInputRect, "Say something and press Enter");
    input_->setMaxLength(kLongestChatLine);
    // The handler does not ask which field has the focus: Enter sends whatever input_ holds.
    stage().input.key_pressed.connect(*this, [this](const platform::KeyEvent& key) {
        if (key.key == platform::Key::kEnter) sendChatLine();
    });
    body().add<Button>(kBackRect, "Back", theme::kSky).onTap([this] { back_tapped.emit(); });
    popOpen();

    if (won) hub.device.audio.play("fanfare");
    hub.net.minigame_connection.send(msg::kDuelResult, won ? msg::kDuelWon : msg::kDuelLost, kDuelPoints);
}

void DuelResultPanel::sendChatLine() {
    // Enter on an empty field sends nothing.
    if (input_->text().empty()) return;
    hub_.net.minigame_connection.send(msg::kDuelChat, input_->text());
    input_->setText("");
}

// name_html goes in as markup and must be HTML already; text is plain and is escaped here, so a
// typed angle bracket shows as itself. Scrolling follows the append, to take in the new line.
void DuelResultPanel::showChatLine(const std::string& name_html, const std::string& text) {
    chat_->appendHtml(concat("<font color='#3C3C3C'>", name_html, ":</font> ", platform::escapeHtml(text), "<br>"));
    chat_->scrollToEnd();
}

}  // namespace quorvale::falling
