#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "common/widgets/theme.h"

namespace quorvale {

// Three dots that light up in turn.
class CallingDots : public Node {
public:
    explicit CallingDots(Stage& stage);

    // Does nothing while they run.
    void start();
    void stop();

private:
    void cycle();
    // An index beyond the last dims them all.
    void light(std::size_t lit);

    std::array<Node*, 3> dots_{};
    bool running_ = false;
    Owner steps_;
};

// What the phone shows of a call.
class CallScreen : public Node {
public:
    enum class State { kConnecting, kRinging, kBusy, kOffline };
    static constexpr double kHeight = 96;

    explicit CallScreen(Stage& stage);

    void setState(State state);
    void setNumber(std::string_view number) { number_.setText(number); }
    // Colours the picture, and says so, while the phone is in a voice group.
    void setTalking(bool talking);
    // Tells the player why the other end hears nothing.
    void setListeningOnly(bool listening_only) { listening_note_.setVisible(listening_only); }
    CallingDots& dots() const { return dots_; }

private:
    Box& disc_;
    TextField& number_;
    TextField& label_;
    CallingDots& dots_;
    TextField& talking_note_;
    TextField& listening_note_;
};

}  // namespace quorvale
