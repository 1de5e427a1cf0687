#pragma once

#include <string>
#include <string_view>

#include "common/widgets/field.h"
#include "shell/app_root.h"

namespace quorvale::falling {

// Presents the two players until the server starts the duel. Both names are HTML.
class DuelLoading : public Window {
public:
    DuelLoading(Stage& stage, std::string_view own_name, std::string_view enemy_name);
};

// Who won, which it reports as it opens, and a chat between the two.
class DuelResultPanel : public Window {
public:
    DuelResultPanel(AppRoot& hub, const std::string& enemy_name, bool won);

    void showChatLine(const std::string& name_html, const std::string& text);

    Signal<> back_tapped;

private:
    void sendChatLine();

    AppRoot& hub_;
    TextField* chat_;
    InputField* input_;
};

}  // namespace quorvale::falling
