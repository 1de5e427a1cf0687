#include "platform/picture_loader.h"

#include <algorithm>

#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

constexpr std::size_t kLargestPictureFile = 1 << 20;
constexpr double kPixelsPerPoint = 3;  // The canvas fills a window of 1800 x 1350.

}  // namespace

void loadPicture(const Device& device, const std::string& url, Size shown, const Owner& owner,
                 std::function<void(std::shared_ptr<const Bitmap>)> loaded) {
    if (!isWebUrl(url)) return;
    const Size fit{shown.width * kPixelsPerPoint, shown.height * kPixelsPerPoint};
    device.network.fetch(
        {.url = url, .max_bytes = kLargestPictureFile, .named_by_server = true}, owner,
        [&graphics = device.graphics, fit, loaded = std::move(loaded)](const Result<std::string>& bytes) {
            if (auto bitmap = bytes ? graphics.decode(*bytes, fit) : nullptr) loaded(std::move(bitmap));
        });
}

bool PictureTurns::take(Duration now) {
    left_ = std::min(kMostAtOnce, left_ + toSeconds(now - taken_at_) * kPerMinute / 60);
    taken_at_ = now;
    if (left_ < 1) return false;
    left_ -= 1;
    return true;
}

}  // namespace quorvale::platform
