/*
 * Fetches a picture's file, has a worker decode it, and passes on the result if there is one;
 * separately, it doles out turns for fetching.
 */
#include "platform/picture_loader.h"

#include <algorithm>

#include "platform/stage.h"
#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

constexpr std::size_t kLargestPictureFile = 8 << 20;
constexpr double kPixelsPerPoint = 3;  // The canvas fills a window of 1800 x 1350.

}  // namespace

void loadPicture(Stage& stage, const std::string& url, Size shown, const Owner& owner,
                 std::function<void(std::shared_ptr<const Bitmap>)> loaded) {
    if (!isWebUrl(url)) return;
    const Size fit{shown.width * kPixelsPerPoint, shown.height * kPixelsPerPoint};
    // The reply comes only while the owner lives, so it may name it.
    stage.device.network.fetch(
        {.url = url, .max_bytes = kLargestPictureFile, .named_by_server = true}, owner,
        [&stage, &owner, fit, loaded = std::move(loaded)](const Result<std::string>& bytes) {
            if (!bytes) return;
            // The file is copied into the job, which runs on a worker when this handler's bytes
            // may be gone.
            stage.workers.run<std::shared_ptr<const Bitmap>>(
                owner, [&graphics = stage.device.graphics, file = *bytes, fit] { return graphics.decode(file, fit); },
                [loaded](std::shared_ptr<const Bitmap> bitmap) {
                    if (bitmap) loaded(std::move(bitmap));
                });
        });
}

bool PictureTurns::take(Duration now) {
    // Half a turn comes back each second: after ten at once, the next is there 2 seconds later. A
    // refused call loses nothing, as the fraction stays in left_.
    left_ = std::min(kMostAtOnce, left_ + toSeconds(now - taken_at_) * kPerMinute / 60);
    taken_at_ = now;
    if (left_ < 1) return false;
    left_ -= 1;
    return true;
}

}  // namespace quorvale::platform
