/*
 * Sends one gathered frame by the earliest deadline asked for: with one due in 50 ms, asking then
 * for 80 starts no timer.
 */
#include "server/outbox.h"

namespace quorvale::server {

void Outbox::flush() {
    cancelAll();
    due_ = platform::Duration::max();
    if (!frame_.empty()) peer_.send(frame_.take());
}

platform::wire::FrameWriter& Outbox::dueIn(platform::Duration wait) {
    if (clock_.now() + wait < due_) {
        due_ = clock_.now() + wait;
        clock_.after(*this, wait, [this] { flush(); });
    }
    return frame_;
}

}  // namespace quorvale::server
