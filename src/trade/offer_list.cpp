/*
 * Lays the offers out column by column under a fixed mask and slides them sideways as one node.
 * Pointer events start a frame callback, each frame moves the rows while the pointer is past an
 * edge, and the callback cancels itself on the first frame that moves nothing. Each change of
 * position goes through scrollTo, which keeps the rows in range and the arrows in step with them.
 */
#include "trade/offer_list.h"

#include <algorithm>
#include <utility>

#include "common/widgets/icons.h"
#include "trade/offer_row.h"

namespace quorvale {
namespace {

constexpr std::size_t kRowsPerColumn = 5;
constexpr Size kPitch{122, 40};
constexpr Point kRest{-120, -80};  // The centre of the first row.

constexpr double kScrollsAbove = 350;
constexpr double kScrollEdge = 185;
constexpr double kScrollEnd = 215;  // Less the rows' width, it is as far left as they go.
constexpr double kPointsPerFrame = 10;
constexpr double kArrowX = 197;
constexpr Size kArrowSize{16, 16};

constexpr Rect kEmptyArtRect{-24, -54, 48, 48};
constexpr Rect kEmptyTitleRect{-150, 0, 300, 20};
constexpr Rect kEmptyHintRect{-150, 20, 300, 16};

// Returns the inner node, not the masked one: the rows slide while the mask, 370 wide, stays where
// it is.
Node& addRows(Node& list, Size view) {
    Node& window = list.add();
    window.setMask(Rect::centred({2 * kScrollEdge, view.height}));
    return window.addAt(kRest);
}

Node& addEmptyNote(Node& list) {
    Node& note = list.add<Sprite>(kEmptyArtRect, Art{"trade/swap"});
    note.add<TextField>(kEmptyTitleRect, theme::kStrong.centred(), "No offers yet");
    note.add<TextField>(kEmptyHintRect, theme::kNote.centred(), "What other players put up for trade shows here.");
    return note;
}

}  // namespace

OfferList::OfferList(Stage& stage, Size view)
    : Node(stage),
      rows_(addRows(*this, view)),
      empty_note_(addEmptyNote(*this)),
      left_arrow_(add<Sprite>(Rect::centred(kArrowSize, {-kArrowX, 0}), icon("left", theme::kSun))),
      right_arrow_(add<Sprite>(Rect::centred(kArrowSize, {kArrowX, 0}), icon("right", theme::kSun))) {
    stage.input.pointer_moved.connect(*this, [this] { followPointer(); });
    stage.input.pointer_pressed.connect(*this, [this] { followPointer(); });
    scrollTo(kRest.x);
}

void OfferList::displayOffers(const std::vector<OfferListEntry>& entries) {
    rows_.removeChildren();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::size_t column = index / kRowsPerColumn;
        const Point centre{static_cast<double>(column) * kPitch.width,
                           static_cast<double>(index % kRowsPerColumn) * kPitch.height};
        const OfferListEntry& entry = entries[index];
        // The handler keeps its own copy of the entry, since the caller's vector need not outlive
        // this call.
        rows_.addAt<OfferRow>(centre, entry, [this, entry] { selected.emit(entry); });
    }
    empty_note_.setVisible(entries.empty());
    // The new rows may be narrower than the old, so the present position is clamped again. The
    // pointer may already rest past an edge without moving, hence the check that follows.
    scrollTo(rows_.x());
    followPointer();
}

// Three full columns are 2 * 122 + 118 = 362 wide, which gives 215 - 362 = -147, or 27 left of
// rest. Widths above 350 give less than -135, so the result never exceeds kRest.x, as std::clamp
// in scrollTo requires.
double OfferList::leftmostX() const {
    const double width = rows_.bounds().width;
    return width > kScrollsAbove ? kScrollEnd - width : kRest.x;
}

// Frames run only for as long as the rows move.
void OfferList::followPointer() {
    // The exchange comes last so that the flag is set only when a callback is really about to
    // start.
    if (!shown() || leftmostX() == kRest.x || std::exchange(is_stepping_, true)) return;
    stage().frames.onFrame(stepping_, [this] { step(); });
}

void OfferList::step() {
    const double before = rows_.x();
    const double pointer_x = fromScene(stage().input.pointer()).x;
    if (pointer_x > kScrollEdge) scrollTo(before - kPointsPerFrame);
    if (pointer_x < -kScrollEdge) scrollTo(before + kPointsPerFrame);
    // From -120 with a limit of -147, the frames give -130, -140 and -147; the fourth changes
    // nothing and ends the stepping. A pointer back between the edges ends it too.
    if (rows_.x() != before) return;
    is_stepping_ = false;
    stepping_.cancelAll();
}

void OfferList::scrollTo(double x) {
    const double leftmost = leftmostX();
    rows_.setX(std::clamp(x, leftmost, kRest.x));
    left_arrow_.setVisible(rows_.x() < kRest.x);
    right_arrow_.setVisible(rows_.x() > leftmost);
}

}  // namespace quorvale
