#pragma once

#include <string>

#include "shell/app_root.h"

namespace quorvale {

// The player's own invitation link, made on the first tap of "Invite", and the answers to a link that they followed.
class Invitation : public Owner {
public:
    explicit Invitation(AppRoot& hub);

private:
    void onInviteTap();
    std::string buildDeepLink() const;
    void showAnswer(const std::string& html);

    AppRoot& hub_;
    std::string short_link_;
    bool awaiting_link_ = false;
    Owner shortening_;
};

}  // namespace quorvale
