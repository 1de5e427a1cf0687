#include "common/widgets/url_picture.h"

#include "platform/picture_loader.h"

namespace quorvale {

void UrlPicture::loadPic(const std::string& url) {
    unload();
    // Most are square; a tall one is shown a little less sharp.
    const Size shown{width_, width_ * 2};
    platform::loadPicture(stage(), url, shown, loading_, [this](std::shared_ptr<const platform::Bitmap> bitmap) {
        const Size size = bitmap->size();
        add<platform::Image>(Rect{0, 0, width_, size.height * width_ / size.width}, std::move(bitmap), corner_radius_);
        loaded.emit();
    });
}

void UrlPicture::unload() {
    loading_.cancelAll();
    removeChildren();
}

}  // namespace quorvale
