/*
 * Holds the chat log and the field to type in. A typed line is only reported through submitted; it
 * enters the log when someone calls append.
 */
#include "trade/city/city_chat.h"

#include "common/chat_rules.h"
#include "common/widgets/button.h"

namespace quorvale {
namespace {

constexpr Rect kPanel{0, 0, 236, 100};
constexpr Rect kLog{8, 6, 220, 60};
constexpr Rect kInput{6, 70, 174, 24};
constexpr Rect kSend{184, 70, 46, 23};
constexpr BoxStyle kPanelBox{theme::kPanel.faded(0.96), 10, theme::kInk, 2};

TextField& addLog(Node& chat) {
    chat.add<Box>(kPanel, kPanelBox);
    TextField& log = chat.add<TextField>(kLog, theme::kBody.sized(10).paragraphs());
    log.setHtml("<font color='#A9AEDB'>Welcome to the market city! Tap the ground to walk there.</font>");
    return log;
}

}  // namespace

CityChat::CityChat(Stage& stage) : Node(stage), log_(addLog(*this)), input_(addField(*this, kInput, "Say something")) {
    input_.setMaxLength(chat::kLongestCityLine);
    add<Button>(kSend, "Send", theme::kMint).onTap([this] { submit(); });
}

void CityChat::append(const std::string& html) {
    log_.appendHtml(html);
    log_.scrollToEnd();
}

void CityChat::submit() {
    // An empty or blank line is neither reported nor cleared.
    if (input_.text().find_first_not_of(' ') == std::string::npos) return;
    // Reported before the field is emptied, or listeners would be handed an empty line.
    submitted.emit(input_.text());
    input_.setText("");
}

}  // namespace quorvale
