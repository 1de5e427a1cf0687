#pragma once

#include "common/widgets/button.h"

namespace quorvale {

// The title screen. It says that it is loading until sign-in offers the player something to do.
class LoginScreen : public Node {
public:
    struct Choices {
        bool login = false;
        bool retry = false;
    };

    explicit LoginScreen(Stage& stage);

    void offer(Choices choices);
    // Until the next offer.
    void showInvalidIdNotice() { invalid_id_notice_->show(); }

    Signal<> login_tapped;
    Signal<> retry_tapped;

private:
    void addCast();

    Node* loading_text_;
    Button* login_button_;
    Button* retry_button_;
    Node* invalid_id_notice_;
};

}  // namespace quorvale
