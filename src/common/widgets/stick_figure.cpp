/*
 * Puts a dressed figure, its pet and its kisses together in one node. The inner Body holds the
 * outfit and the prepared drawings, and steps through them while running; StickFigure turns and
 * tints it as the pose and outfit change. The pet and the kisses are siblings of the body, so
 * neither its flip nor its tint reaches them, and they are turned separately.
 */
#include "common/widgets/stick_figure.h"

#include <utility>
#include <vector>

#include "common/catalogue.h"
#include "common/widgets/figure_drawing.h"
#include "common/widgets/item_icon.h"

namespace quorvale {
namespace {

constexpr Rect kHitbox{-12, -70, 24, 70};

// The pet keeps behind the figure. Its picture lies a little further back still, clear of most wings.
constexpr Point kPetFacingRight{-34, -46};
constexpr Point kPetFacingLeft{32, -46};
// Flipping the pet mirrors this shift of 7 as well: the picture's middle is at x = -41 when the
// figure faces right and at 39 when it faces left.
constexpr Rect kPetPicture = Rect::centred({26, 26}, {-7, 0});
constexpr Duration kPetCatchesUp = 1s;
constexpr Duration kPetTurnsAfter = 300ms;

constexpr std::string_view kKissSmiley = ":*";
constexpr Rect kKissPicture = Rect::centred({18, 18});
constexpr Point kKissStart{16, -52};
constexpr Point kKissEnd{44, -74};
constexpr Duration kKissFlight = 1500ms;
constexpr Duration kKissFade = 500ms;

constexpr double kMostTint = 255;
constexpr double kYellowTintChance = 0.3;

double signOf(Facing facing) {
    return facing == Facing::kRight ? 1 : -1;
}

}  // namespace

// The figure without pet and kiss: what turns round, runs and takes a hat's tint.
class StickFigure::Body : public Node {
public:
    Body(Stage& stage, Outfit outfit) : Node(stage), outfit_(std::move(outfit)) { redraw(); }

    const Outfit& outfit() const { return outfit_; }

    void dress(const Outfit& outfit) {
        outfit_ = outfit;
        redraw();
    }

    // A mere turn, such as from kRunRight to kRunLeft, keeps the drawings and the place in the
    // stride.
    void takeStance(Stance stance) {
        if (std::exchange(stance_, stance) != stance) redraw();
    }

protected:
    Rect contentBounds() const override { return phases_[phase_].bounds(); }
    void paint(platform::Painter& painter) const override { phases_[phase_].paint(painter); }

private:
    // Prepares ten drawings for a run and one for any other stance. The constructor calls this
    // too, so phases_ has a drawing before the first paint, and phase_ goes back to 0 because the
    // new list may be shorter than the old.
    void redraw() {
        const int count = stance_ == Stance::kRun ? kRunPhases : 1;
        phases_.clear();
        for (int phase = 0; phase < count; ++phase) phases_.emplace_back(outfit_, stance_, phase);
        phase_ = 0;
        invalidate();

        // Without this, changing the outfit during a run would leave two frame callbacks, and the
        // legs would move twice as fast.
        cycle_.cancelAll();
        if (count > 1) stage().frames.onFrame(cycle_, [this] { stride(); });
    }

    void stride() {
        phase_ = (phase_ + 1) % phases_.size();
        invalidate();
    }

    Outfit outfit_;
    Stance stance_ = Stance::kStand;
    std::vector<FigureDrawing> phases_;
    std::size_t phase_ = 0;
    Owner cycle_;
};

StickFigure::StickFigure(Stage& stage, const Outfit& outfit)
    : Node(stage), pet_(addAt<Sprite>(kPetFacingRight, kPetPicture, Art{})), body_(add<Body>(outfit)) {
    pet_.hide();
    rollTint();
}

void StickFigure::setOutfit(const Outfit& outfit) {
    body_.dress(outfit);
    rollTint();
}

const Outfit& StickFigure::outfit() const {
    return body_.outfit();
}

void StickFigure::setPet(std::string_view code) {
    pet_.setArt(itemArt(code));
    // Another kind of item may have art as well, so the art alone can't decide whether the pet
    // shows.
    pet_.setVisible(isPet(code));
}

void StickFigure::showPose(AvatarPose pose) {
    // Stored before anything else, because facing() and leadPet() read the new pose from pose_.
    const AvatarPose before = std::exchange(pose_, pose);
    if (before == pose) return;
    body_.takeStance(stanceOf(pose));
    body_.setScaleX(signOf(facing()));
    if (facingOf(before) != facing()) leadPet();
    rollTint();
}

// Each kiss gets its own node, flipped once at the start, so it flies on straight if the figure
// turns. Facing left, it goes from x = -16 to -44.
void StickFigure::showSmiley(std::string_view type) {
    if (type != kKissSmiley) return;
    Node& kiss = add();
    kiss.setName("kiss");
    kiss.setScaleX(signOf(facing()));
    kiss.setPointerEnabled(false);

    Sprite& heart = kiss.addAt<Sprite>(kKissStart, kKissPicture, Art{"figure/kiss"});
    heart.tween({.x = kKissEnd.x, .y = kKissEnd.y}, kKissFlight, Ease::kSineOut).then([&kiss] { kiss.remove(); });
    // Starts after 1000 ms and so ends together with the flight, whose end removes the whole node.
    heart.tween({.alpha = 0, .delay = kKissFlight - kKissFade}, kKissFade, Ease::kLinear);
}

Rect StickFigure::hitbox() const {
    // Mapped from this node rather than from the body, so the turn of the body has no part in it.
    return sceneTransform().map(kHitbox);
}

void StickFigure::leadPet() {
    const Point place = facing() == Facing::kRight ? kPetFacingRight : kPetFacingLeft;
    pet_.tween({.x = place.x, .y = place.y}, pet_.visible() ? kPetCatchesUp : Duration::zero());
    // The sign is taken now, not when the delay ends. After two quick turns both callbacks run in
    // order, and the later turn decides.
    after(kPetTurnsAfter, [this, sign = signOf(facing())] { pet_.setScaleX(sign); });
}

// Red, with either green or blue: all three together would wash the figure out.
void StickFigure::rollTint() {
    // Also clears the tint left by a hat that has been taken off.
    if (!isIn(ItemList::kTintingHats, outfit().hat)) {
        body_.setTint(std::nullopt);
        return;
    }
    platform::RandomSource& random = stage().random;
    const double red = random.real(0, kMostTint);
    const double other = random.real(0, kMostTint);
    const bool yellow = random.chance(kYellowTintChance);
    // With red 200 and other 100, the offset is {200, 100, 0} if yellow and {200, 0, 100} if not.
    body_.setTint(platform::Tint{.offset = {red, yellow ? other : 0, yellow ? 0 : other}});
}

}  // namespace quorvale
