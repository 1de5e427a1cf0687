#pragma once

#include "common/widgets/field.h"

namespace quorvale {

// The box that chat lines are typed in, with the cool-down between two of them.
class ChatInput : public Node {
public:
    ChatInput(Stage& stage, Rect rect);

    InputField& field() const { return field_; }

    // Empties the field, with a little bounce.
    void takeLine();

    // The lock overlay shows for as long as the cool-down runs. The next line can be typed meanwhile.
    bool coolingDown() const { return lock_.visible(); }
    void startCooldown();
    void endCooldown();

private:
    void count();

    InputField& field_;
    Node& lock_;
    Box& time_bar_;
    TextField& seconds_;
    int frames_left_ = 0;
    Owner counting_;
};

}  // namespace quorvale
