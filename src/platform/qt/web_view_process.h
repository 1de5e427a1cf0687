#pragma once

#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/device/desktop.h"
#include "platform/geometry.h"

class QWindow;

namespace quorvale::platform {

// Runs quorvale-webview, from the folder of this program, over that part of the canvas. Null if it isn't there.
std::unique_ptr<WebView> startWebView(Clock& clock, QWindow& window, const std::string& url, Rect viewport,
                                      Callback<> loaded);

}  // namespace quorvale::platform
