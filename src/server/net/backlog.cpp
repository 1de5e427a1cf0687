/*
 * Indexes what each reader holds both by reader and by size, and drops the largest until the sum
 * fits. With a bound of 100, holdings of 60, 30 and 20 lose the 60 and leave 50.
 */
#include "server/net/backlog.h"

namespace quorvale::server {

void Backlog::hold(Reader& reader, std::size_t bytes) {
    // A new amount replaces the old one instead of adding to it.
    forget(reader);
    if (bytes == 0) return;
    held_.emplace(&reader, bytes);
    by_size_.emplace(bytes, &reader);
    total_ += bytes;
    while (total_ > most_) {
        Reader& most = *by_size_.rbegin()->second;
        const std::size_t held_in_all = total_;
        // Forgotten before it is told, so that the indexes no longer point to it if it ends during
        // the call.
        forget(most);
        most.fellBehind(held_in_all);
    }
}

void Backlog::forget(Reader& reader) {
    const auto found = held_.find(&reader);
    if (found == held_.end()) return;
    by_size_.erase({found->second, &reader});
    total_ -= found->second;
    held_.erase(found);
}

}  // namespace quorvale::server
