#pragma once

#include <string>

#include "common/ids.h"
#include "common/widgets/url_picture.h"

namespace quorvale {

// A player's portrait from the social network, in a square frame.
class ProfilePicture : public Node {
public:
    enum class Detail { kDefault, kLarge };

    ProfilePicture(Stage& stage, Rect square, std::string graph_url, Detail detail = Detail::kDefault);

    void loadPic(const PlayerId& player);
    UrlPicture& picture() const { return *picture_; }

private:
    std::string graph_url_;
    Detail detail_;
    UrlPicture* picture_;
};

}  // namespace quorvale
