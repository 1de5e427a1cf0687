#pragma once

#include <string_view>

#include "common/widgets/window.h"
#include "shell/openers.h"

namespace quorvale {

// The server's greeting at sign-in, and behind it an inbox with a free reward.
class NoticeWindow : public Window {
public:
    NoticeWindow(Stage& stage, SignInNotice notice);

private:
    void showInbox();
    void answer(std::string_view word);

    SignInNotice notice_;
    TextField& text_;
    Node& page_;
};

}  // namespace quorvale
