#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace quorvale::server {

// Counts the open connections, in all, by address or /64 and by /48. While every place is taken, a newcomer is let in
// by closing a connection of the /48, and in it of the /64, that holds the most: of those that have not signed in, as
// long as there are any. It must outlive its tickets. One thread, but for open().
class ConnectionCount {
public:
    // What one address or /64 may hold, and what one /48 may hold however many of its /64s it uses.
    struct Bounds {
        std::size_t per_address = 0;
        std::size_t per_site = 0;
    };

    class Place;
    // A connection's place, given back when the last copy goes.
    using Ticket = std::shared_ptr<Place>;

    explicit ConnectionCount(std::size_t most) : most_(most) {}
    ConnectionCount(const ConnectionCount&) = delete;
    ConnectionCount& operator=(const ConnectionCount&) = delete;

    // Null if the address holds all that it may, or if every place is taken and none can be made. Without bounds,
    // the caller speaks for many, as a proxy does: its connections are bounded by the total alone, and none is closed
    // to make room until it has been moved to the address that it speaks for.
    Ticket admit(const std::string& address, std::optional<Bounds> bounds);
    // Counts the connection by another address from now on. False, and nothing changes, if that address holds all
    // that it may, or the connection has been closed to make room.
    bool moveTo(Place& place, const std::string& address, Bounds bounds);

    // From any thread.
    std::size_t open() const { return open_; }

private:
    struct Held {
        std::size_t open = 0;
        std::size_t not_signed_in = 0;
    };

    bool fits(const std::string& address, Bounds bounds) const;
    void count(Place& place, std::string address_block, std::string site_block);
    void uncount(Place& place);
    void release(Place& place);
    bool makeRoom();

    std::size_t most_;
    std::atomic<std::size_t> open_ = 0;
    std::uint64_t admitted_ = 0;
    std::unordered_map<std::string, Held> by_address_;  // By addressBlockOf.
    std::unordered_map<std::string, Held> by_site_;     // By siteBlockOf.
    std::map<std::uint64_t, Place*> places_;            // The oldest first.
};

class ConnectionCount::Place {
public:
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place();

    // What ends the connection at once if it has to make room. It is called at most once, and never after the place
    // has been given back.
    void onClose(std::function<void()> close) { close_ = std::move(close); }
    // From now on it goes only after every connection that has not signed in.
    void signedIn();

private:
    friend class ConnectionCount;

    Place(ConnectionCount& count, std::uint64_t number, bool named) : count_(count), number_(number), named_(named) {}

    ConnectionCount& count_;
    const std::uint64_t number_;
    bool named_;
    bool counted_ = true;
    bool signed_in_ = false;
    Held* address_ = nullptr;
    Held* site_ = nullptr;
    std::string address_block_;
    std::string site_block_;
    std::function<void()> close_;
};

}  // namespace quorvale::server
