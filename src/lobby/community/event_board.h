#pragma once

#include <array>
#include <cstddef>

#include "common/widgets/item_icon.h"
#include "lobby/community/event_plaque.h"
#include "shell/app_root.h"

namespace quorvale {

// The main screen's picture of the event record: who made the event, its prize, and its winners.
class EventBoard : public Node {
public:
    explicit EventBoard(AppRoot& hub);

private:
    struct Prize {
        ItemIcon* icon = nullptr;
        TextField* label = nullptr;
    };

    void addMaker();
    void addPlaque(std::size_t place);
    void applyEventRecord();
    void showMaker(const EventRecord& event);
    void setStaffTools(bool granted);
    void onDeleteTap(std::size_t place);

    AppRoot& hub_;
    Node* no_event_ = nullptr;
    PoppingCard* maker_ = nullptr;
    ProfilePicture* maker_picture_ = nullptr;
    Node* house_badge_ = nullptr;
    TextField* maker_name_ = nullptr;
    TextField* description_ = nullptr;
    Button* refresh_button_ = nullptr;
    std::array<Prize, 2> prizes_;
    std::array<EventPlaque*, 3> plaques_{};
    bool may_delete_winners_ = false;
};

// The frame and heading that the board shares with the code panel beside it.
TextField& addEventFrame(Node& parent, Rect rect, std::string_view heading);

}  // namespace quorvale
