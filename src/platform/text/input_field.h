#pragma once

#include <string>
#include <string_view>

#include "platform/node.h"
#include "platform/text/text_style.h"

namespace quorvale::platform {

// One line of editable text, with caret, selection, clipboard keys and input methods. It draws no background.
class InputField : public Node {
public:
    InputField(Stage& stage, Rect rect, const TextStyle& style);
    ~InputField() override;

    const std::string& text() const;
    // Not held to the limits below, and not reported as an edit. The caret goes to the end.
    void setText(std::string_view text);

    // Shown, faded, while the field is empty. It is also the field's name, unless it has one.
    void setHint(std::string_view hint);
    // In characters; 0 lifts the limit.
    void setMaxLength(std::size_t length);
    // The only characters that can be typed or pasted; empty allows all.
    void setAllowed(std::string_view characters);

    void focus();

    // The player changed the text.
    Signal<> edited;
    // The player pressed Enter.
    Signal<> submitted;
    Signal<bool> focus_changed;
};

}  // namespace quorvale::platform
