#pragma once

#include <cstddef>
#include <set>
#include <unordered_map>
#include <utility>

namespace quorvale::server {

// What every reader of one host has not taken yet, so that all of them together stay within a bound. It must outlive
// its readers. One thread.
class Backlog {
public:
    class Reader {
    public:
        // The reader ends at once and is forgotten. `held_in_all` is what all held before that.
        virtual void fellBehind(std::size_t held_in_all) = 0;

    protected:
        ~Reader() = default;
    };

    explicit Backlog(std::size_t most) : most_(most) {}

    // What the reader has not taken now. While all together hold more than the bound, the reader that holds the most
    // is told that it fell behind, which may be this one.
    void hold(Reader& reader, std::size_t bytes);
    void forget(Reader& reader);

    std::size_t total() const { return total_; }

private:
    std::size_t most_;
    std::size_t total_ = 0;
    std::unordered_map<Reader*, std::size_t> held_;
    std::set<std::pair<std::size_t, Reader*>> by_size_;
};

}  // namespace quorvale::server
