/*
 * Declares the Desktop that Qt provides. It borrows the clock, which must outlive it, and owns
 * what keeps the screen awake, while tilt watches and web views belong to the caller.
 */
#pragma once

#include <QObject>

#include "platform/clock.h"
#include "platform/device/desktop.h"

namespace quorvale::platform {

class QtDesktop : public Desktop, private Owner {
public:
    QtDesktop(Clock& clock, std::vector<std::string> arguments);

    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    void openUrl(const std::string& url) override;
    void keepAwake(bool awake) override;
    void setFullScreen(bool full_screen) override;
    bool isFullScreen() const override;
    std::string processorArchitecture() const override;
    std::unique_ptr<Running> watchTilt(Callback<Point> tilted) override;
    std::unique_ptr<WebView> openWebView(const std::string& url, Rect viewport, Callback<> loaded) override;
    std::vector<std::string> launchArguments() const override { return arguments_; }

private:
    Clock& clock_;
    std::vector<std::string> arguments_;
    // Null unless keepAwake(true) was the last call.
    std::unique_ptr<Running> wakefulness_;
    // Context of the connection to the application's signal, which is cut when this goes, before
    // the members declared above it.
    QObject listener_;
};

}  // namespace quorvale::platform
