#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The program that shows a web page for the game, and the words between the two.
namespace quorvale::platform {

inline constexpr const char* kWebViewProgram = "quorvale-webview";
inline constexpr const char* kWebViewInsideOption = "--inside";
inline constexpr const char* kWebViewFollowOption = "--follow";
// A line on its standard output.
inline constexpr const char* kWebViewLoaded = "loaded";

struct WebViewSettings {
    std::string url;
    // The X11 window to lie in.
    std::optional<std::uint64_t> inside;
    // Each line of standard input places the view, as "x y width height" in pixels, or hides it with an empty area; the
    // end of input ends the program.
    bool follows_input = false;
};

// Returns the exit code.
int runWebView(const WebViewSettings& settings);

}  // namespace quorvale::platform
