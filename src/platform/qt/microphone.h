#pragma once

#include <functional>
#include <memory>

#include "platform/device/audio.h"
#include "platform/device/synthesiser.h"

namespace quorvale::platform {

// Reports what the default input hears, straight from Qt's loop. Null if there is none, or it can't be opened.
std::unique_ptr<Running> startRecording(std::function<void(Samples)> heard);

}  // namespace quorvale::platform
