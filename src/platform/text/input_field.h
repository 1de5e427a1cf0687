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

    const std::string& text() const { return text_; }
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

    bool takesFocus() const override { return true; }
    void focusChanged(bool focused) override;
    void handleKey(const KeyEvent& event) override;
    void handleText(const TextEvent& event) override;

protected:
    Rect contentBounds() const override { return {0, 0, size_.width, size_.height}; }
    void paint(Painter& painter) const override;

private:
    std::u32string selection() const;
    void replaceSelection(std::string_view typed);
    void handleShortcut(char letter);
    void moveCaret(std::size_t position, bool selecting);
    void beginSelecting(Point pointer);
    std::size_t positionAt(Point pointer) const;
    void reshape();
    const ShapedText& shaped() const;
    // Of the text's start, in the field.
    double textX() const;

    Size size_;
    TextStyle style_;
    std::string text_;
    std::string composing_;
    std::string hint_;
    std::size_t max_length_ = 0;
    std::u32string allowed_;

    // In characters. The selection lies between the two.
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    bool focused_ = false;
    bool caret_lit_ = false;
    mutable double scroll_ = 0;
    mutable std::shared_ptr<const ShapedText> shaped_;
    Owner blinking_;
    Owner selecting_;
};

}  // namespace quorvale::platform
