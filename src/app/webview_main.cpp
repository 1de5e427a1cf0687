/*
 * Checks the command line of the helper that shows one web page, gathers it into settings and
 * hands over to runWebView, whose result becomes the exit code.
 */
#include "platform/qt/webview/web_view.h"
#include "platform/string_tools.h"
#include "program/command_line.h"

using namespace quorvale;

namespace {

constexpr Option kInside{platform::kWebViewInsideOption, "WINDOW", "lie inside the X11 window of that number"};
constexpr Option kFollow{platform::kWebViewFollowOption, "",
                         "read lines of \"x y width height\" from standard input, and end with it"};

}  // namespace

int main(int argc, char** argv) {
    const Program program{.name = platform::kWebViewProgram,
                          .forms = {"[OPTION]... URL"},
                          .about = "Shows a shared video's page. The game starts it when it needs it.",
                          .options = {kInside, kFollow}};
    const CommandLine line = program.parseOrExit(argc, argv);
    if (line.operands.size() != 1 || !platform::isWebUrl(line.operands.front())) {
        return program.refuse("name one http or https address");
    }

    platform::WebViewSettings settings{.url = line.operands.front(), .follows_input = line.has(kFollow)};
    if (const auto window = line.value(kInside)) {
        // Without the option, inside keeps its default. A value that was given but cannot be read
        // is refused, so a mistyped window number does not pass for none at all.
        settings.inside = platform::parseAmount(*window);
        if (!settings.inside) return program.refuse("--inside takes a number");
    }
    return platform::runWebView(settings);
}
