#pragma once

#include <string>

#include "common/ids.h"
#include "common/widgets/touch_scroll_panel.h"
#include "common/widgets/window.h"
#include "platform/message.h"

namespace quorvale {

class AppRoot;

// The player's finished trades. Staff are first asked whose log they want.
class TradeLogWindow : public Window {
public:
    explicit TradeLogWindow(AppRoot& hub);

    void showLog(const std::string& log, const std::string& heading);
    void showDetail(const std::string& time, const std::string& detail);

    // Closes the detail pane first, if that is shown.
    void close() override;

private:
    void addSearchBox();
    void addTrader(Rect column, const PlayerId& player, const std::string& caption);
    void ask(const platform::Message& request);
    // Of the rows that stand in view while the content's y goes from one to the other.
    void fillRows(double from_y, double to_y);

    AppRoot& hub_;
    TouchScrollPanel& list_;
    Ref<Node> detail_;
};

}  // namespace quorvale
