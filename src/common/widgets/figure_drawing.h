#pragma once

#include <initializer_list>
#include <string_view>
#include <variant>
#include <vector>

#include "common/outfit.h"
#include "common/widgets/figure_skeleton.h"
#include "platform/painter.h"

namespace quorvale {

// One still picture of a dressed figure that faces right, as three cached layers: wings, limbs, and the head with what
// the hands hold. Only the limbs differ between the phases of a run, and figures in the same shoes share those: whole
// pictures for every phase of a full lobby would not fit the picture cache.
class FigureDrawing {
public:
    FigureDrawing(const Outfit& outfit, Stance stance, int phase);

    platform::Rect bounds() const;
    void paint(platform::Painter& painter) const;

private:
    struct Picture {
        platform::Transform place;
        platform::Rect rect;
        platform::Art art;
    };
    struct Sheet {
        platform::Layer layer;
        platform::Point offset;
        std::vector<std::variant<platform::Path, Picture>> pieces;  // From back to front.

        void paint(platform::Painter& painter) const;
    };

    // What is added from now on goes onto this sheet. `look` must name everything that decides how it looks.
    void beginSheet(std::string_view look, platform::Point offset);
    void addBones(std::initializer_list<platform::Point> joints);
    void addPicture(const platform::Transform& place, const platform::Rect& rect, platform::Art art);
    // False if the outfit has no item of that slot.
    bool addWorn(const Outfit& outfit, Slot slot, const platform::Transform& place);
    void addLimbs(const Outfit& outfit, Stance stance, const Skeleton& body);
    void addHead(const Outfit& outfit, const platform::Transform& head);

    std::vector<Sheet> sheets_;
};

}  // namespace quorvale
