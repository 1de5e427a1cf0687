#pragma once

#include <string>
#include <string_view>

#include "common/records.h"
#include "common/widgets/button.h"
#include "common/widgets/profile_picture.h"
#include "common/widgets/waiting_overlay.h"

namespace quorvale {

// Content that pops up about its centre. It is laid out in points as it stands at its resting scale.
class PoppingCard : public Node {
public:
    PoppingCard(Stage& stage, Rect rect, double rest_scale);

    Node& face() const { return face_; }
    void pop(double from_scale);

private:
    double rest_scale_;
    Node& face_;
};

// One winner's place on the event board, with the staff's delete button, which hides when the pointer leaves.
class EventPlaque : public Node {
public:
    EventPlaque(Stage& stage, Rect rect, std::string_view place, double rest_scale, const std::string& graph_url);

    bool showsWinner() const { return card_.visible(); }
    void showWinner(const EventRecord::Winner& winner);
    void hideWinner();

    Button& deleteButton() const { return delete_button_; }

    // At the end of hideWinner's shrinking.
    Signal<> winner_hidden;

private:
    Node& vacancy_;
    PoppingCard& card_;
    ProfilePicture& picture_;
    Spinner& loading_;
    TextField& link_;
    Button& delete_button_;
    bool pressed_last_ = false;
};

}  // namespace quorvale
