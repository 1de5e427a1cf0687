#pragma once

#include <string>

namespace quorvale::platform {

enum class Key {
    kOther,
    kLetter,
    kEnter,
    kEscape,
    kTab,
    kSpace,
    kShift,
    kBackspace,
    kDelete,
    kLeft,
    kRight,
    kUp,
    kDown,
    kHome,
    kEnd,
};

struct KeyEvent {
    Key key = Key::kOther;
    char letter = 0;  // For kLetter: 'A' to 'Z' or '0' to '9'.
    bool shift = false;
    bool control = false;
    bool repeated = false;  // The key is being held.

    bool isLetter(char which) const { return key == Key::kLetter && letter == which; }
};

// What typing or an input method produced.
struct TextEvent {
    std::string committed;
    std::string composing;  // Shown at the caret until the next event, but not yet part of the text.
};

}  // namespace quorvale::platform
