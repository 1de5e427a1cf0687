/*
 * Each admitted connection has a Place, counted in one Held for its address block and one for its
 * site block. Moving or releasing it takes it out of both. Release happens once, through the
 * ticket's end or through makeRoom, whichever is first.
 */
#include "server/net/connection_count.h"

#include <tuple>
#include <utility>

#include "server/address_block.h"

namespace quorvale::server {

ConnectionCount::Ticket ConnectionCount::admit(const std::string& address, std::optional<Bounds> bounds) {
    // Bounds come first, so that a newcomer whose own address is full doesn't cost another
    // connection its place.
    if (bounds && !fits(address, *bounds)) return nullptr;
    if (open_ >= most_ && !makeRoom()) return nullptr;

    Ticket place(new Place(*this, ++admitted_, bounds.has_value()));
    count(*place, addressBlockOf(address), siteBlockOf(address));
    places_.emplace(place->number_, place.get());
    ++open_;
    return place;
}

bool ConnectionCount::moveTo(Place& place, const std::string& address, Bounds bounds) {
    // A released place may point to Held entries that are erased already, so it must not be
    // uncounted again.
    if (!place.counted_) return false;
    // Not counted against itself, when it speaks for an address of its own block.
    uncount(place);
    // With a bound of 2 and a block that holds this connection and one other, the count is now 1,
    // so it fits. If it doesn't fit, the blocks are unchanged and the count below restores the old
    // state.
    const bool moved = fits(address, bounds);
    if (moved) {
        place.named_ = true;
        place.address_block_ = addressBlockOf(address);
        place.site_block_ = siteBlockOf(address);
    }
    count(place, place.address_block_, place.site_block_);
    return moved;
}

bool ConnectionCount::fits(const std::string& address, Bounds bounds) const {
    const auto held = [](const std::unordered_map<std::string, Held>& by, const std::string& block) {
        const auto found = by.find(block);
        return found == by.end() ? 0 : found->second.open;
    };
    return held(by_address_, addressBlockOf(address)) < bounds.per_address &&
           held(by_site_, siteBlockOf(address)) < bounds.per_site;
}

void ConnectionCount::count(Place& place, std::string address_block, std::string site_block) {
    place.address_block_ = std::move(address_block);
    place.site_block_ = std::move(site_block);
    // Pointers to the map's values survive rehashing, and uncount erases an entry only when no
    // open place is left in it.
    place.address_ = &by_address_[place.address_block_];
    place.site_ = &by_site_[place.site_block_];
    for (Held* held : {place.address_, place.site_}) {
        ++held->open;
        if (!place.signed_in_) ++held->not_signed_in;
    }
}

void ConnectionCount::uncount(Place& place) {
    for (Held* held : {place.address_, place.site_}) {
        --held->open;
        if (!place.signed_in_) --held->not_signed_in;
    }
    if (place.address_->open == 0) by_address_.erase(place.address_block_);
    if (place.site_->open == 0) by_site_.erase(place.site_block_);
}

void ConnectionCount::release(Place& place) {
    // A place closed to make room comes here again from its destructor, and must not be subtracted
    // twice.
    if (!std::exchange(place.counted_, false)) return;
    uncount(place);
    places_.erase(place.number_);
    --open_;
}

// One that has not signed in costs its owner least, and the more its /48 and its /64 hold, the likelier it is to be
// one of many that a single host opened. Of equals, the oldest goes.
bool ConnectionCount::makeRoom() {
    // Tuples compare from the left: a connection not signed in outweighs one signed in, whatever
    // their blocks hold; then the /48 decides, then the /64.
    const auto weight = [](const Place& place) {
        if (!place.signed_in_) return std::tuple(true, place.site_->not_signed_in, place.address_->not_signed_in);
        return std::tuple(false, place.site_->open, place.address_->open);
    };
    Place* leaving = nullptr;
    for (const auto& [number, place] : places_) {
        // Places come oldest first, and only a greater weight replaces the choice, so the oldest
        // of equals stays chosen.
        if (place->named_ && (!leaving || weight(*place) > weight(*leaving))) leaving = place;
    }
    if (!leaving) return false;
    release(*leaving);
    // The callback may drop the last ticket and destroy the place, so it is moved out before it
    // runs, and the place isn't used afterwards.
    if (const auto close = std::exchange(leaving->close_, {})) close();
    return true;
}

ConnectionCount::Place::~Place() {
    count_.release(*this);
}

void ConnectionCount::Place::signedIn() {
    // A repeated call, or one after release, must leave the counters alone.
    if (std::exchange(signed_in_, true) || !counted_) return;
    --address_->not_signed_in;
    --site_->not_signed_in;
}

}  // namespace quorvale::server
