#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/audio.h"
#include "platform/geometry.h"
#include "platform/signal.h"

namespace quorvale::platform {

// A web page over part of the canvas. Hidden, it goes on with its page, and plays on.
class WebView : public Running {
public:
    virtual void setVisible(bool visible) = 0;
};

// What the system around the game offers, apart from its window, sound, storage and network.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;

    // In the browser; an address that is not http(s) is not opened.
    virtual void openUrl(const std::string& url) = 0;

    virtual void keepAwake(bool awake) = 0;
    virtual void setFullScreen(bool full_screen) = 0;
    virtual bool isFullScreen() const = 0;

    // "x86" for that family, 64-bit or not; otherwise for example "ARM".
    virtual std::string processorArchitecture() const = 0;

    // Reports the tilt in units of gravity, x growing as the device leans left. Null without an accelerometer.
    [[nodiscard]] virtual std::unique_ptr<Running> watchTilt(Callback<Point> tilted) = 0;

    // Shows an http(s) page over that part of the canvas, above all that the game draws there. Null where there is no
    // web view.
    [[nodiscard]] virtual std::unique_ptr<WebView> openWebView(const std::string& url, Rect viewport,
                                                               Callback<> loaded) = 0;

    // The arguments that the program was started with, without its options.
    virtual std::vector<std::string> launchArguments() const = 0;

    // The game came to the front (true) or left it (false).
    Signal<bool> activation_changed;
};

}  // namespace quorvale::platform
