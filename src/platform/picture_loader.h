#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/device/device.h"
#include "platform/graphics.h"

namespace quorvale::platform {

// Fetches a PNG or JPEG over http(s). Calls back, later, only with a picture: a failure of any kind is silence.
void loadPicture(const Device& device, const std::string& url, const Owner& owner,
                 std::function<void(std::shared_ptr<const Bitmap>)> loaded);

}  // namespace quorvale::platform
