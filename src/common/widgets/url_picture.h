#pragma once

#include <string>

#include "common/widgets/theme.h"

namespace quorvale {

// A picture from the web, shown from the node's origin at a fixed width with its proportions kept.
class UrlPicture : public Node {
public:
    static constexpr double kNaturalWidth = 100;

    explicit UrlPicture(Stage& stage, double width = kNaturalWidth, double corner_radius = 0)
        : Node(stage), width_(width), corner_radius_(corner_radius) {}

    // Takes away the picture shown and replaces a load under way. A failure leaves the place empty.
    void loadPic(const std::string& url);
    void unload();
    bool hasPicture() const { return !children().empty(); }

    Signal<> loaded;

private:
    double width_;
    double corner_radius_;
    Owner loading_;
};

}  // namespace quorvale
