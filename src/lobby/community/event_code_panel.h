/*
 * Declares a panel that takes a code and a link, counts the try, sends it off and shows one of
 * three outcomes.
 */
#pragma once

#include <string>
#include <string_view>

#include "common/widgets/field.h"
#include "shell/app_root.h"

namespace quorvale {

// Where a player tries the code of the running event.
class EventCodePanel : public Node {
public:
    explicit EventCodePanel(AppRoot& hub);

private:
    enum class Outcome { kOpen, kWon, kFailed };

    void onSubmitTap();
    void onTryAgainTap();
    // False if none is left.
    bool countTry();
    void startTry();
    void showAnswer(const std::string& verdict, const std::string& reason);

    void showChecking();
    void showFailure(std::string_view reason);
    void showOutcome(Outcome outcome);
    void showErrorLine(bool shown);
    void makeReady();

    AppRoot& hub_;
    TextField& heading_;
    TextField& error_line_;
    InputField& code_;
    InputField& link_;
    TextField& tries_;
    Sprite& outcome_mark_;
    Button& submit_button_;
    Button& try_again_button_;
    // Never cleared once set; Submit only focuses the code field until then.
    bool code_touched_ = false;
    // Tells a link that the player has been to from one that still stands at its hint.
    bool link_touched_ = false;
};

}  // namespace quorvale
