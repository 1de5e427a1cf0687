#pragma once

#include "common/widgets/field.h"
#include "common/widgets/window.h"

namespace quorvale {

class AppRoot;

// Sends one gift of coins to another player, and goes.
class GiveCoinsDialog : public Window {
public:
    GiveCoinsDialog(AppRoot& hub, Node& backdrop);

    void close() override;

private:
    void onGiveTap();

    AppRoot& hub_;
    Node& backdrop_;
    InputField& receiver_;
    InputField& amount_;
    Button& give_;
};

// The dialog over a backdrop of its own, which fades with it.
class CoinsSender : public Node {
public:
    explicit CoinsSender(AppRoot& hub);
};

}  // namespace quorvale
