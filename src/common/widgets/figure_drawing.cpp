#include "common/widgets/figure_drawing.h"

#include "common/catalogue.h"
#include "common/widgets/theme.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {

using platform::Painter;
using platform::Path;
using platform::Transform;

constexpr platform::PathStyle kBone{.stroke = theme::kInk, .stroke_width = 3.2};
constexpr Rect kShadow = Rect::centred({36, 6});
constexpr Rect kBoostFlame{-13, -4, 26, 36};
constexpr double kBoostFlameTurn = 20;
constexpr Rect kBareFoot{-3, -2, 12, kAnkleHeight + 2};

// From the middle of the head. The face is turned a little to the front.
constexpr Rect kHead = Rect::centred({26, 26});
constexpr Point kEyesPlace{1.6, -0.6};
constexpr Point kMouthPlace{1.8, 6};
constexpr Rect kSmile = Rect::centred({10, 5});
// The head leans less than the body.
constexpr double kHeadLeanShare = 0.5;

Transform turnedAt(Point position, double degrees) {
    return Transform::placing(position, 1, 1, degrees);
}

}  // namespace

FigureDrawing::FigureDrawing(const Outfit& outfit, Stance stance, int phase) {
    layer_.key = std::hash<std::string>{}(
        platform::concat("figure ", static_cast<int>(stance), ' ', phase, OutfitString{.outfit = outfit}.format()));
    const Skeleton body = skeletonOf(stance, phase, outfit);

    if (stance == Stance::kBoost) {
        addPicture(turnedAt((body.front_leg.end + body.back_leg.end) * 0.5, kBoostFlameTurn), kBoostFlame,
                   {"figure/boost"});
    } else if (stance != Stance::kJump) {
        addPicture({}, kShadow, {"figure/shadow"});
    }
    addWorn(outfit, Slot::kWing, turnedAt(body.shoulder, body.lean));
    addLeg(outfit, body.hip, body.back_leg);
    addLeg(outfit, body.hip, body.front_leg);
    addBones({body.hip, body.head});
    for (const Skeleton::Limb& arm : {body.back_arm, body.front_arm}) addBones({body.shoulder, arm.joint, arm.end});
    addWorn(outfit, Slot::kHand2, turnedAt(body.back_arm.end, body.back_arm.turn));
    addHead(outfit, turnedAt(body.head, body.lean * kHeadLeanShare));
    if (stance != Stance::kOffer) addWorn(outfit, Slot::kHand1, turnedAt(body.front_arm.end, body.front_arm.turn));
}

void FigureDrawing::paint(Painter& painter) const {
    painter.drawLayer(layer_, [this](Painter& layer) {
        for (const auto& piece : pieces_) {
            if (const auto* picture = std::get_if<Picture>(&piece)) {
                layer.push(picture->place);
                layer.drawArt(picture->rect, picture->art);
                layer.pop();
            } else {
                layer.drawPath(std::get<Path>(piece), kBone);
            }
        }
    });
}

void FigureDrawing::addBones(std::initializer_list<Point> joints) {
    Path path;
    for (const Point joint : joints) {
        path.steps().empty() ? path.moveTo(joint) : path.lineTo(joint);
        layer_.bounds = layer_.bounds.united(Rect::centred({}, joint).grown(kBone.stroke_width));
    }
    pieces_.emplace_back(std::move(path));
}

void FigureDrawing::addPicture(const Transform& place, const Rect& rect, Art art) {
    layer_.bounds = layer_.bounds.united(place.map(rect));
    pieces_.emplace_back(Picture{place, rect, std::move(art)});
}

bool FigureDrawing::addWorn(const Outfit& outfit, Slot slot, const Transform& place) {
    const CatalogueItem* item = findItem(outfit[slot]);
    if (!item || item->slot != slot) return false;
    addPicture(place, item->fit, {item->art, item->palette});
    return true;
}

void FigureDrawing::addLeg(const Outfit& outfit, Point hip, const Skeleton::Limb& leg) {
    addBones({hip, leg.joint, leg.end});
    const Transform ankle = turnedAt(leg.end, leg.turn);
    if (!addWorn(outfit, Slot::kShoes, ankle)) addPicture(ankle, kBareFoot, {"figure/foot"});
}

void FigureDrawing::addHead(const Outfit& outfit, const Transform& head) {
    addPicture(head, kHead, {"figure/head"});
    const Transform mouth = head * Transform::placing(kMouthPlace);
    if (!addWorn(outfit, Slot::kMouth, mouth)) addPicture(mouth, kSmile, {"figure/smile"});
    addWorn(outfit, Slot::kEyes, head * Transform::placing(kEyesPlace));
    addWorn(outfit, Slot::kHat, head);
}

}  // namespace quorvale
