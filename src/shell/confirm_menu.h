#pragma once

#include <string>

#include "shell/dialogs.h"

namespace quorvale {

// The one yes-or-no dialog. Open it with Dialogs::confirm.
class ConfirmMenu : public Window {
public:
    ConfirmMenu(Stage& stage, Question question);

    const std::string& text() const { return question_.text; }

private:
    void onYesTap();
    void answer(std::string_view word);

    Question question_;
    Ref<WaitingOverlay> raised_;
};

}  // namespace quorvale
