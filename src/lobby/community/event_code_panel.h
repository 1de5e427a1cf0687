#pragma once

#include <string_view>

#include "common/widgets/field.h"
#include "lobby/community/event_board.h"

namespace quorvale {

// Where a player tries the code of the running event.
class EventCodePanel : public Node {
public:
    EventCodePanel(AppRoot& hub, const EventBoard& board);

private:
    enum class Outcome { kOpen, kWon, kFailed };

    void onSubmitTap();
    void onTryAgainTap();
    // False if none is left.
    bool countTry();
    void startTry();
    void check(const EventRecord& event);

    void showChecking();
    void showFailure(std::string_view reason);
    void showOutcome(Outcome outcome);
    void showErrorLine(bool shown);
    void makeReady();

    AppRoot& hub_;
    const EventBoard& board_;
    TextField& heading_;
    TextField& error_line_;
    InputField& code_;
    InputField& link_;
    TextField& tries_;
    Sprite& outcome_mark_;
    Button& submit_button_;
    Button& try_again_button_;
    bool code_touched_ = false;
    bool link_touched_ = false;
};

}  // namespace quorvale
