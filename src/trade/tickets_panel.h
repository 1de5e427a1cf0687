#pragma once

#include <cstdint>

#include "common/widgets/drag_scroll_bar.h"

namespace quorvale {

// The player's lottery tickets in a column that scrolls. Only those in view are ever drawn, however many there are.
class TicketsPanel : public Node {
public:
    static constexpr Size kSize{120, 178};

    explicit TicketsPanel(Stage& stage);

    void showTickets(std::int64_t count);

private:
    class Column;

    double scrolledY(double fraction) const;

    TextField& empty_note_;
    Column& column_;
    DragScrollBar& bar_;
};

}  // namespace quorvale
