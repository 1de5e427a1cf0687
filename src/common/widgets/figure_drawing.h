#pragma once

#include <initializer_list>
#include <variant>
#include <vector>

#include "common/outfit.h"
#include "common/widgets/figure_skeleton.h"
#include "platform/painter.h"

namespace quorvale {

// One still picture of a dressed figure that faces right. All equal pictures share one cached layer, so a crowd costs
// a blit for each figure.
class FigureDrawing {
public:
    FigureDrawing(const Outfit& outfit, Stance stance, int phase);

    const platform::Rect& bounds() const { return layer_.bounds; }
    void paint(platform::Painter& painter) const;

private:
    struct Picture {
        platform::Transform place;
        platform::Rect rect;
        platform::Art art;
    };

    void addBones(std::initializer_list<platform::Point> joints);
    void addPicture(const platform::Transform& place, const platform::Rect& rect, platform::Art art);
    // False if the outfit has no item of that slot.
    bool addWorn(const Outfit& outfit, Slot slot, const platform::Transform& place);
    void addLeg(const Outfit& outfit, platform::Point hip, const Skeleton::Limb& leg);
    void addHead(const Outfit& outfit, const platform::Transform& head);

    platform::Layer layer_;
    std::vector<std::variant<platform::Path, Picture>> pieces_;  // From back to front.
};

}  // namespace quorvale
