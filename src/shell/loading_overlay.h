#pragma once

#include "common/widgets/theme.h"

namespace quorvale {

// Stands in for the main screen while no lobby is joined. Hidden at first.
class LoadingOverlay : public Node {
public:
    explicit LoadingOverlay(Stage& stage);

    // Without its spinner it is the still ground that the room list stands on.
    void setBusy(bool busy) { busy_sign_->setVisible(busy); }

private:
    Node* busy_sign_;
};

}  // namespace quorvale
