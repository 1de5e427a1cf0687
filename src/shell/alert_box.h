#pragma once

#include <string>

#include "common/widgets/window.h"

namespace quorvale {

// The one message box. Open it with Dialogs::alert.
class AlertBox : public Window {
public:
    AlertBox(Stage& stage, const std::string& html);

    std::string text() const { return text_->text(); }

private:
    TextField* text_;
};

}  // namespace quorvale
