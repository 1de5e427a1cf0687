#pragma once

#include "common/widgets/field.h"
#include "shell/app_root.h"

namespace quorvale {

// Mirrors the field being typed in above a soft keyboard, which may cover the field itself.
class SoftKeyboardInput : public Node {
public:
    explicit SoftKeyboardInput(AppRoot& hub);

private:
    void listen();
    void onKeyboardShown(Rect keyboard);
    void onKeyboardHidden();
    void onCopyTap();
    void onPasteTap();

    AppRoot& hub_;
    TextField* mirror_;
    bool keyboard_up_ = false;
    Ref<InputField> field_;
    Owner mirroring_;
};

}  // namespace quorvale
