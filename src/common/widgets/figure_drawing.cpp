/*
 * Turns an outfit, a stance and a phase into up to three sheets, painted in order: wings, limbs,
 * then the front with the head and what the hands hold. The constructor does all the building.
 * beginSheet opens a sheet and the add functions append to the last one, growing its bounds, so
 * none of them may run before it. paint only replays the finished sheets, handing drawLayer a key
 * and bounds for each.
 */
#include "common/widgets/figure_drawing.h"

#include "common/catalogue.h"
#include "common/widgets/theme.h"
#include "platform/string_tools.h"

namespace quorvale {
namespace {

using platform::concat;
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
    const Skeleton body = skeletonOf(stance, phase, outfit);
    // The upper sheets are those of the first phase, riding up and down with the hip.
    const Skeleton first = skeletonOf(stance, 0, outfit);
    // If the hip is at y -40 in the first phase and -42 in this one, the upper sheets move by -2.
    const Point bob = body.hip - first.hip;
    const int pose = static_cast<int>(stance);

    // The text becomes the layer's key, so it has to change with whatever changes the sheet's
    // pieces. The phase is left out here, as it affects only the offset.
    beginSheet(concat("wings ", pose, ' ', outfit.wing), bob);
    addWorn(outfit, Slot::kWing, turnedAt(first.shoulder, first.lean));

    // The limbs are built from the current phase, so it is part of the key and the offset is zero.
    // The hands count just as empty or not, because what they hold is drawn in the front sheet.
    beginSheet(concat("limbs ", pose, ' ', phase, ' ', outfit.hand1.empty(), outfit.hand2.empty(), outfit.shoes), {});
    addLimbs(outfit, stance, body);

    // The order of the calls is the order of painting: the back hand's item lies under the head,
    // the front hand's over it.
    beginSheet(concat("front ", pose, OutfitString{.outfit = outfit}.format()), bob);
    addWorn(outfit, Slot::kHand2, turnedAt(first.back_arm.end, first.back_arm.turn));
    addHead(outfit, turnedAt(first.head, first.lean * kHeadLeanShare));
    if (stance != Stance::kOffer) addWorn(outfit, Slot::kHand1, turnedAt(first.front_arm.end, first.front_arm.turn));

    // Without wings the first sheet has no pieces, and dropping it keeps its default bounds out of
    // bounds().
    std::erase_if(sheets_, [](const Sheet& sheet) { return sheet.pieces.empty(); });
}

Rect FigureDrawing::bounds() const {
    Rect bounds;
    // A layer's bounds leave out the sheet's offset, so it is added here, as paint does with its
    // transform.
    for (const Sheet& sheet : sheets_) bounds = bounds.united(sheet.layer.bounds.moved(sheet.offset));
    return bounds;
}

void FigureDrawing::paint(Painter& painter) const {
    for (const Sheet& sheet : sheets_) {
        painter.push(Transform::placing(sheet.offset));
        painter.drawLayer(sheet.layer, [&sheet](Painter& layer) { sheet.paint(layer); });
        painter.pop();
    }
}

void FigureDrawing::Sheet::paint(Painter& painter) const {
    for (const auto& piece : pieces) {
        if (const auto* picture = std::get_if<Picture>(&piece)) {
            painter.push(picture->place);
            painter.drawArt(picture->rect, picture->art);
            painter.pop();
        } else {
            // A piece that is no Picture must be a Path; std::get throws for any other
            // alternative.
            painter.drawPath(std::get<Path>(piece), kBone);
        }
    }
}

void FigureDrawing::beginSheet(std::string_view look, Point offset) {
    // std::hash promises equal results only within one run of the program, so the key is not for
    // saving.
    sheets_.push_back({.layer = {.key = std::hash<std::string_view>{}(look)}, .offset = offset});
}

void FigureDrawing::addBones(std::initializer_list<Point> joints) {
    Sheet& sheet = sheets_.back();
    Path path;
    for (const Point joint : joints) {
        path.steps().empty() ? path.moveTo(joint) : path.lineTo(joint);
        // Each joint adds a square that reaches a full stroke width, 3.2, to every side, twice the
        // 1.6 by which the line passes its middle.
        sheet.layer.bounds = sheet.layer.bounds.united(Rect::centred({}, joint).grown(kBone.stroke_width));
    }
    sheet.pieces.emplace_back(std::move(path));
}

void FigureDrawing::addPicture(const Transform& place, const Rect& rect, Art art) {
    Sheet& sheet = sheets_.back();
    sheet.layer.bounds = sheet.layer.bounds.united(place.map(rect));
    sheet.pieces.emplace_back(Picture{place, rect, std::move(art)});
}

bool FigureDrawing::addWorn(const Outfit& outfit, Slot slot, const Transform& place) {
    // False tells the caller that nothing was drawn, which is how a bare foot or the plain smile
    // takes the place of a missing item.
    const CatalogueItem* item = findItem(outfit[slot], slot);
    if (!item) return false;
    addPicture(place, item->fit, {item->art, item->palette});
    return true;
}

void FigureDrawing::addLimbs(const Outfit& outfit, Stance stance, const Skeleton& body) {
    if (stance == Stance::kBoost) {
        // The flame sits halfway between the feet: ends at x 10 and -4 put it at 3. A jump gets
        // neither flame nor shadow.
        const Point heels = (body.front_leg.end + body.back_leg.end) * 0.5;
        addPicture(turnedAt(heels, kBoostFlameTurn), kBoostFlame, {"figure/boost"});
    } else if (stance != Stance::kJump) {
        addPicture({}, kShadow, {"figure/shadow"});
    }
    // The back leg comes first so that the front one covers it; the arms below follow the same
    // order.
    for (const Skeleton::Limb& leg : {body.back_leg, body.front_leg}) {
        addBones({body.hip, leg.joint, leg.end});
        const Transform ankle = turnedAt(leg.end, leg.turn);
        if (!addWorn(outfit, Slot::kShoes, ankle)) addPicture(ankle, kBareFoot, {"figure/foot"});
    }
    addBones({body.hip, body.neck});
    for (const Skeleton::Limb& arm : {body.back_arm, body.front_arm}) addBones({body.shoulder, arm.joint, arm.end});
}

void FigureDrawing::addHead(const Outfit& outfit, const Transform& head) {
    addPicture(head, kHead, {"figure/head"});
    // The mouth and the eyes are placed from the middle of the head, and multiplying by `head`
    // makes them turn and move with it.
    const Transform mouth = head * Transform::placing(kMouthPlace);
    if (!addWorn(outfit, Slot::kMouth, mouth)) addPicture(mouth, kSmile, {"figure/smile"});
    addWorn(outfit, Slot::kEyes, head * Transform::placing(kEyesPlace));
    addWorn(outfit, Slot::kHat, head);
}

}  // namespace quorvale
