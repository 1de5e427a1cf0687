#pragma once

#include <functional>
#include <string_view>

#include "shell/app_root.h"

namespace quorvale {

// The controls of Settings, each with its help, and the full-screen switch.
class SettingsPanel : public Window {
public:
    explicit SettingsPanel(AppRoot& hub);

private:
    Button& addRow(std::string_view label, std::string_view help, std::function<void()> change);
    void showState();

    AppRoot& hub_;
    std::size_t rows_ = 0;
    Button& quality_;
    Button& sound_;
    Button& avatars_;
    Button& auto_unpack_;
    Button& full_screen_;
};

}  // namespace quorvale
