/*
 * Loads one poll record and draws its options as tappable rows, most votes first. The constructor
 * and later calls of reload take the same path: load, then fill, which empties the row node and
 * calls addRow for each option it keeps. A tap opens a confirmation that carries the option's id
 * and the lobby connection. A notice waits in pending_alert_ until a load has answered, so it
 * appears over the new state.
 */
#include "lobby/community/poll_window.h"

#include <algorithm>
#include <cmath>

#include "common/messages/events.h"
#include "common/tables.h"
#include "common/widgets/layout.h"
#include "platform/json.h"

namespace quorvale {
namespace {

using platform::concat;

constexpr WindowLayout kLayout{.title = "Poll", .size = {360, 348}};
constexpr Rect kQuestionRect{17, 40, 326, 38};
constexpr Rect kWellRect{12, 82, 336, 236};
constexpr Rect kFooterRect{12, 323, 336, 16};
// Fewer options get taller rows, down to this many.
constexpr int kFewestRows = 5;
constexpr std::size_t kMostRows = 8;
constexpr double kRowGap = 4;

// In a row, from the middle of its left edge.
constexpr Rect kNumberRect{6, -10, 18, 20};
constexpr Rect kSwatchRect{26, -7, 14, 14};
constexpr Rect kTextRect{47, -10, 228, 20};
constexpr Rect kShareRect{276, -10, 40, 20};

// Truncates, so 2 of 3 votes give 66, and the shares may add up to less than 100. With no votes at
// all the check avoids dividing by zero.
double percentOf(double votes, double all_votes) {
    return all_votes == 0 ? 0 : std::trunc(votes * 100 / all_votes);
}

// The first character may be any.
Color colorOf(std::string_view text) {
    // Swaps the first character for '#', so "x12ab34" is read as "#12ab34". On an empty text,
    // substr(1) would throw, hence the 0.
    return Color::parse(concat('#', text.substr(text.empty() ? 0 : 1))).value_or(theme::kMuted);
}

}  // namespace

PollWindow::PollWindow(AppRoot& hub)
    : Window(hub.stage, kLayout),
      hub_(hub),
      question_(body().add<TextField>(kQuestionRect, theme::kStrong.sized(14).block())),
      rows_(body().add()) {
    body().add<Box>(kWellRect, theme::kWellBox).placeBelow(rows_);
    waiting().show();
    reload("");
}

void PollWindow::reload(const std::string& notice) {
    // An empty notice leaves an earlier one waiting, so a second reload before the answer does not
    // lose it.
    if (!notice.empty()) pending_alert_ = notice;
    hub_.net.second_client.load(table::kGame, kPollKey, *this, [this](const platform::Result<platform::Json>& record) {
        record ? fill(PollRecord::parse(*record)) : question_.setText("The poll could not be loaded.");
        waiting().hide();
        if (!pending_alert_.empty()) hub_.dialogs.alert(std::exchange(pending_alert_, ""));
    });
}

void PollWindow::fill(PollRecord poll) {
    question_.setText(poll.question);
    // Stable, so options with equal votes keep the record's order. Sorting comes before the cut:
    // of ten options, the two with the fewest votes drop out.
    std::ranges::stable_sort(poll.options, std::greater(), &PollRecord::Option::votes);
    if (poll.options.size() > kMostRows) poll.options.resize(kMostRows);

    rows_.removeChildren();
    if (poll.options.empty()) {
        rows_.add<TextField>(kWellRect, theme::kNote.centred(), "There is nothing to vote on.");
        return;
    }
    const int row_count = std::max(kFewestRows, static_cast<int>(poll.options.size()));
    const Grid grid{.area = kWellRect.grown(-theme::kGap), .rows = row_count, .gap = kRowGap};
    for (std::size_t index = 0; index < poll.options.size(); ++index) {
        const PollRecord::Option& option = poll.options[index];
        addRow(grid.cell(index), index + 1, option, percentOf(option.votes, poll.votes));
    }
    rows_.add<TextField>(kFooterRect, theme::kNote.centred(), "Tap an option to vote for it.");
}

void PollWindow::addRow(Rect rect, std::size_t number, const PollRecord::Option& option, double percent) {
    Node& row = rows_.addAt({rect.x, rect.centre().y});
    Rect face_rect{0, -rect.height / 2, rect.width, rect.height};
    Box& face = row.add<Box>(face_rect, theme::kRowBox);
    const Color color = colorOf(option.color);
    // The share becomes the width of the coloured bar: 66 percent fills 0.66 of the row. The clamp
    // keeps it inside the row if an option has more votes than the poll's total.
    face_rect.width *= std::clamp(percent / 100, 0.0, 1.0);
    if (!face_rect.empty()) row.add<Box>(face_rect, BoxStyle{color.faded(0.3), theme::kRowBox.radius});
    row.add<TextField>(kNumberRect, theme::kBody.centred(), concat(number, '.'));
    row.add<Box>(kSwatchRect, BoxStyle{color, 4, theme::kInk, theme::kOutline});
    row.add<TextField>(kTextRect, theme::kStrong, option.text);
    row.add<TextField>(kShareRect, theme::kHeading.rightAligned(), concat(percent, '%'));
    // The option is captured as a copy, because the poll it belongs to is gone once fill returns.
    makeTappable(row, face, [this, option] {
        hub_.dialogs.confirm({concat("Are you sure you want to choose this option: ", option.text, '?'), msg::kVote,
                              option.id, hub_.net.lobby_connection, waiting()});
    });
}

}  // namespace quorvale
