#include "platform/picture_loader.h"

#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

constexpr std::size_t kLargestPictureFile = 4 << 20;

}  // namespace

void loadPicture(const Device& device, const std::string& url, const Owner& owner,
                 std::function<void(std::shared_ptr<const Bitmap>)> loaded) {
    if (!isWebUrl(url)) return;
    device.network.fetch({.url = url, .max_bytes = kLargestPictureFile, .named_by_server = true}, owner,
                         [&graphics = device.graphics, loaded = std::move(loaded)](const Result<std::string>& bytes) {
                             if (auto bitmap = bytes ? graphics.decode(*bytes) : nullptr) loaded(std::move(bitmap));
                         });
}

}  // namespace quorvale::platform
