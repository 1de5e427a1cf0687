#pragma once

#include <memory>
#include <string>

#include "shell/app_root.h"

namespace quorvale {

// The frame of a shared video's web view. It shows once the page has loaded, or has taken too long to.
// The web view lies over everything, so the frame with the button that closes it does too.
class VideoPlayer : public Node {
public:
    explicit VideoPlayer(AppRoot& hub);

private:
    void share(const std::string& link);
    void play(const std::string& link);
    void playMusic(const std::string& url);
    void close();

    AppRoot& hub_;
    std::unique_ptr<platform::Running> web_view_;
    Owner loading_;
};

}  // namespace quorvale
