/*
 * Joins a seal and a box of text above it through the seal's enter and leave signals; the box
 * starts hidden.
 */
#include "lobby/community/trust_badge.h"

namespace quorvale {
namespace {

constexpr Rect kSealRect = Rect::centred({24, 24});
constexpr Rect kInfoRect{-60, -67, 190, 42};

}  // namespace

TrustBadge::TrustBadge(Stage& stage) : Node(stage) {
    Sprite& seal = add<Sprite>(kSealRect, Art{"community/seal", {theme::kMint}});
    seal.setName("about trust");
    Box& info = add<Box>(kInfoRect, theme::kPaperBox);
    info.add<TextField>(kInfoRect.grown(-4), theme::kOnPaper.sized(10).centred().block(),
                        "One trust point for each player they have lately traded with.");
    // Keeps the box from taking the pointer itself, so the seal alone decides when it shows.
    info.setPointerEnabled(false);
    info.hide();
    seal.entered.connect(*this, [&info] { info.show(); });
    seal.left.connect(*this, [&info] { info.hide(); });
}

}  // namespace quorvale
