#pragma once

#include "common/box_kinds.h"
#include "items/gifts/spotlight.h"
#include "shell/app_root.h"

namespace quorvale {

// Offers to open one box. What comes out of it is shown over the dialog by ReceivedItemNotice.
class BoxDialog : public Window {
public:
    BoxDialog(AppRoot& hub, const BoxKind& kind);

    // Shows the result in the oldest dialog of the kind that waits for it, if there is one.
    static void showOpened(const AppRoot& hub, const BoxKind& kind);

    void close() override;

private:
    enum class Step { kAsking, kOpening, kOpen };

    void onUnpackTap();
    void rattle(int count);
    void burst();

    AppRoot& hub_;
    const BoxKind& kind_;
    Step step_ = Step::kAsking;
    Spotlight& spotlight_;
    Node& box_;
    TextField& note_;
    Node& buttons_;
};

}  // namespace quorvale
