#pragma once

#include <memory>
#include <string>

#include "shell/app_root.h"

namespace quorvale {

// The frame of a shared video's web view. It shows once the page has loaded, or has taken too long to.
// The web view lies over everything, so the frame with the button that closes it does too, but for a message box or a
// question: the view then steps aside and the frame goes below the windows, while the button stays on top.
class VideoPlayer : public Node {
public:
    explicit VideoPlayer(AppRoot& hub);

private:
    void share(const std::string& link);
    void play(const std::string& link);
    void playMusic(const std::string& url);
    void close();
    void setShowing(bool showing);
    void stack();
    // Puts a message box or a question above the video, or the video back on top.
    void followAlerts();

    AppRoot& hub_;
    Button& close_button_;
    std::unique_ptr<platform::WebView> web_view_;
    bool under_alert_ = false;
    Owner loading_;
};

}  // namespace quorvale
