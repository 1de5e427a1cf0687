#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

namespace quorvale::platform {

// Pictures by key, within a budget of bytes: the one that was used longest ago goes first.
class PictureCache {
public:
    explicit PictureCache(std::size_t budget) : budget_(budget) {}

    // Null if there is none of that revision. Valid until the next `keep`.
    const QImage* find(std::uint64_t key, std::uint64_t revision);
    // Replaces any other revision.
    const QImage& keep(std::uint64_t key, std::uint64_t revision, QImage picture);

private:
    struct Entry {
        std::uint64_t key;
        std::uint64_t revision;
        QImage picture;
    };

    void drop(std::list<Entry>::iterator entry);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<Entry> by_use_;  // Latest first.
    std::unordered_map<std::uint64_t, std::list<Entry>::iterator> by_key_;
};

}  // namespace quorvale::platform
