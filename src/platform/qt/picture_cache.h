#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "platform/qt/kept_picture.h"

namespace quorvale::platform {

// Pictures by key, within a budget of bytes: the one that was used longest ago goes first.
class PictureCache {
public:
    // In a larger window every picture is larger, so the budget grows with it.
    void fitTo(QSize window);
    // Whether a picture of that many pixels leaves room for others.
    bool accepts(double pixels) const;

    // Null if there is none of that revision. Valid until the next `keep`.
    const KeptPicture* find(std::uint64_t key, std::uint64_t revision);
    // Replaces any other revision.
    const KeptPicture& keep(std::uint64_t key, std::uint64_t revision, KeptPicture picture);

private:
    struct Entry {
        std::uint64_t key;
        std::uint64_t revision;
        KeptPicture picture;
    };

    static constexpr std::size_t kLeastBudget = 32 << 20;

    void drop(std::list<Entry>::iterator entry);

    std::size_t budget_ = kLeastBudget;
    std::size_t bytes_ = 0;
    std::list<Entry> by_use_;  // Latest first.
    std::unordered_map<std::uint64_t, std::list<Entry>::iterator> by_key_;
};

}  // namespace quorvale::platform
