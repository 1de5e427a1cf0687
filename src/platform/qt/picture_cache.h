#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/qt/kept_picture.h"

namespace quorvale::platform {

// An effect has a picture of its own, so that a shared layer may be shown with and without it at once.
std::uint64_t layerPictureKey(std::uint64_t layer_key, bool tinted, bool glowing);

// Pictures by key, within a budget of bytes: the one that was used longest ago goes first.
class PictureCache {
public:
    // In a larger window every picture is larger, so the budget grows with it.
    void fitTo(QSize window);
    // Whether a picture of that many pixels leaves room for others.
    bool accepts(double pixels) const;

    // Null if there is none of that revision. Valid until the next `keep`.
    const KeptPicture* find(std::uint64_t key, std::uint64_t revision);
    // Replaces any other revision. A subject has a key for each size that it is drawn at.
    const KeptPicture& keep(std::uint64_t subject, std::uint64_t key, std::uint64_t revision, KeptPicture picture);
    void forget(std::uint64_t subject);

    // The image of a picture that `find` or `keep` gave for that key. A packed one is unpacked once each way round for
    // as long as it is drawn every few frames: while figures in the same shoes face both ways or run through the phases
    // of a run, or a building stands in view.
    QImage image(std::uint64_t key, const KeptPicture& picture, bool mirrored);
    // Lets go of the unpacked images that were not drawn for a few frames, or, once they are too many, since the last.
    void endFrame();

private:
    struct Entry {
        std::uint64_t subject;
        std::uint64_t key;
        std::uint64_t revision;
        KeptPicture picture;
    };

    static constexpr std::size_t kLeastBudget = 32 << 20;

    // A run has ten phases, each of which shows every tenth frame.
    static constexpr std::uint64_t kFramesUnpacked = 12;

    struct Unpacked {
        std::array<QImage, 2> images;  // As kept, and turned round.
        std::array<std::uint64_t, 2> drawn_at{};
    };

    void drop(std::list<Entry>::iterator entry);

    std::size_t budget_ = kLeastBudget;
    std::size_t bytes_ = 0;
    std::list<Entry> by_use_;  // Latest first.
    std::unordered_map<std::uint64_t, std::list<Entry>::iterator> by_key_;
    std::set<std::pair<std::uint64_t, std::uint64_t>> subjects_and_keys_;
    std::unordered_map<std::uint64_t, Unpacked> unpacked_;
    std::size_t unpacked_bytes_ = 0;  // Beyond the budget of kept pictures.
    std::uint64_t frame_ = 0;
};

}  // namespace quorvale::platform
