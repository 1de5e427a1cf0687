#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/graphics.h"

namespace quorvale::platform {

class Stage;

// Fetches a PNG or JPEG over http(s), and decodes it off the stage's thread at about the size at which it is shown (in
// points). Calls back, later, only with a picture: a failure of any kind is silence.
void loadPicture(Stage& stage, const std::string& url, Size shown, const Owner& owner,
                 std::function<void(std::shared_ptr<const Bitmap>)> loaded);

// How many pictures that a server names in texts may still be fetched: a few at once, then a few a minute, however
// many the texts name.
class PictureTurns {
public:
    static constexpr double kMostAtOnce = 10;
    static constexpr double kPerMinute = 30;

    bool take(Duration now);

private:
    double left_ = kMostAtOnce;
    Duration taken_at_{};
};

}  // namespace quorvale::platform
