#pragma once

#include <string_view>

#include "common/widgets/theme.h"

namespace quorvale {

// What a player in the city said last, for a few seconds. Its tail points at its origin.
class ChatBubble : public Node {
public:
    explicit ChatBubble(Stage& stage);

    // Shows the line without the speaker's name.
    void setLine(std::string_view html);

    Signal<> faded;

private:
    Box& background_;
    TextField& text_;
    Owner lingering_;
};

}  // namespace quorvale
