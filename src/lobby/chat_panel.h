#pragma once

#include <string>
#include <string_view>

#include "common/widgets/theme.h"

namespace quorvale {

// The chat's text in its well.
class ChatPanel : public Node {
public:
    ChatPanel(Stage& stage, Rect rect);

    TextField& text() const { return *text_; }

    // These leave the text at its last line.
    void setHtml(std::string_view html);
    void append(std::string_view html);
    void setRect(Rect rect);

    // Hides the text and starts an empty one. What was aside before is dropped.
    void putTextAside();
    // These three are only for while a text is aside.
    void appendAside(std::string_view html);
    void bringTextBack();
    void dropTextAside();

    // Draws the eye to a change: the panel jumps to the left and glides back.
    void nudge(double distance = 20);
    // Leaves only a line that says who cleared the chat.
    void clearBy(const std::string& name_html);

    Signal<const std::string&> link_tapped;

private:
    TextField& addText();
    void showEnd();

    Box& well_;
    Ref<TextField> text_;
    // It stays laid out, so that bringing it back costs the same however long the chat is.
    Ref<TextField> aside_;
    TextField& empty_note_;
};

}  // namespace quorvale
