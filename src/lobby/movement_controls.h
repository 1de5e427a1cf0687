#pragma once

#include <array>

#include "lobby/own_avatar.h"

namespace quorvale {

// The four buttons in the main screen's bottom corners, and the keys that do the same.
class MovementControls : public Owner {
public:
    explicit MovementControls(AppRoot& hub);

private:
    void addButtons();
    bool keysAreFree() const;
    void onKeyDown(const platform::KeyEvent& key);
    void releaseKey(Facing way);

    AppRoot& hub_;
    OwnAvatar& avatar_;
    // By Facing: whether a key began that walk, so that letting go of a typed "A" stops nothing.
    std::array<bool, 2> key_walks_{};
};

}  // namespace quorvale
