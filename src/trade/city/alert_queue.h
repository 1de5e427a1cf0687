#pragma once

#include <deque>
#include <functional>
#include <string>

#include "common/widgets/button.h"

namespace quorvale {

// Shows the city's alerts one after another, each behind two shutters that open from the middle. Centred on its origin.
class AlertQueue : public Node {
public:
    explicit AlertQueue(Stage& stage);

    void alert(std::string html);

private:
    void showNext();
    void onOpened();
    void onCloseTap();
    // One phase: the shutters' inner edges go to `gap` from the middle, and their heights to `height`.
    void moveShutters(double gap, double height, std::function<void()> then);

    Node& sheet_;
    Box& backdrop_;
    TextField& text_;
    Node& upper_shutter_;
    Node& lower_shutter_;
    Node& long_text_mark_;
    Button& close_button_;
    std::deque<std::string> waiting_;
    double height_ = 0;
    bool closable_ = false;
};

}  // namespace quorvale
