/*
 * Stacks a dark square, a picture loaded from the web and an outline, and builds the picture's
 * address from the graph address, the player's id and, for large detail, a size query.
 */
#include "common/widgets/profile_picture.h"

#include "platform/string_tools.h"

namespace quorvale {

ProfilePicture::ProfilePicture(Stage& stage, Rect square, std::string graph_url, Detail detail)
    : Node(stage), graph_url_(std::move(graph_url)), detail_(detail) {
    const double radius = square.width / 6;
    const Rect inside = square.grown(-theme::kOutline / 2);
    add<Box>(square, BoxStyle{theme::kWell, radius});
    picture_ = &addAt<UrlPicture>(inside.topLeft(), inside.width, radius);
    picture_->setMask(Rect{0, 0, inside.width, inside.height});
    // Added last so that the outline covers the picture's edge; its clear fill lets the picture
    // show.
    add<Box>(square, BoxStyle{platform::kClear, radius, theme::kInk, theme::kOutline});
}

void ProfilePicture::loadPic(const PlayerId& player) {
    const char* const query = detail_ == Detail::kLarge ? "?width=5000&height=5000" : "";
    picture_->loadPic(platform::concat(graph_url_, '/', platform::percentEncode(player), "/picture", query));
}

}  // namespace quorvale
