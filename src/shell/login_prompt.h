#pragma once

#include <string>

#include "common/widgets/field.h"
#include "common/widgets/window.h"

namespace quorvale {

// The social network's login: it asks for the name of the new account.
class LoginPrompt : public Window {
public:
    explicit LoginPrompt(Stage& stage);

    void close() override;

    Signal<const std::string&> named;
    Signal<> cancelled;

private:
    void submit();

    InputField& name_;
};

}  // namespace quorvale
