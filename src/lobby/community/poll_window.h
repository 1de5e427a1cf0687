#pragma once

#include <string>

#include "common/poll_record.h"
#include "shell/app_root.h"

namespace quorvale {

// The running poll: its options by their votes. A tap on one votes for it.
class PollWindow : public Window {
public:
    explicit PollWindow(AppRoot& hub);

    // Alerts `notice`, unless it is "", once the poll is shown again.
    void reload(const std::string& notice);

private:
    void fill(PollRecord poll);
    void addRow(Rect rect, std::size_t number, const PollRecord::Option& option, double percent);

    AppRoot& hub_;
    TextField& question_;
    Node& rows_;
    std::string pending_alert_;
};

}  // namespace quorvale
