#pragma once

#include <string>

#include "common/widgets/theme.h"

namespace quorvale {

// The phone's keys, and the number typed so far.
class DialPad : public Node {
public:
    static constexpr double kHeight = 182;

    explicit DialPad(Stage& stage);

    Signal<const std::string&> dialled;
    Signal<> cancelled;

private:
    void setNumber(std::string number);

    std::string number_;
    TextField* display_ = nullptr;
    TextField* hint_ = nullptr;
};

}  // namespace quorvale
