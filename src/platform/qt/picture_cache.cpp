/*
 * Keeps pictures within a budget of bytes and, counted apart, the unpacked images of the packed
 * ones. `by_use_` owns the entries, while `by_key_` and `subjects_and_keys_` lead to them; `keep`
 * enters a picture in all three, and `drop` takes it out of them along with its unpacked images
 * and its bytes. A picture from `find` or `keep` is drawn through `image`, and `endFrame` must
 * follow each frame, since ages are counted in its calls.
 */
#include "platform/qt/picture_cache.h"

#include <algorithm>

#include "platform/hash.h"

namespace quorvale::platform {
namespace {

// Charged for each entry on top of its pixels, so that many tiny pictures also use up the budget.
constexpr std::size_t kBookkeepingBytes = 256;
constexpr std::size_t kWindowfulsKept = 7;
constexpr double kLargestShare = 0.6;
// What the unpacked images may take besides.
constexpr double kUnpackedShare = 0.5;

std::size_t costOf(const KeptPicture& picture) {
    return picture.bytes() + kBookkeepingBytes;
}

}  // namespace

std::uint64_t layerPictureKey(std::uint64_t layer_key, bool tinted, bool glowing) {
    return Hash().add('l', layer_key, tinted, glowing).value();
}

void PictureCache::fitTo(QSize window) {
    // A window of 1920 by 1080 gives 7 * 4 * 2,073,600 = 58,060,800 bytes; one of 800 by 600 would
    // give 13,440,000 and gets the least budget. After a shrink, the surplus goes at the next
    // `keep`.
    budget_ = std::max(kLeastBudget, kWindowfulsKept * sizeof(QRgb) * window.width() * window.height());
}

bool PictureCache::accepts(double pixels) const {
    return pixels * sizeof(QRgb) <= budget_ * kLargestShare;
}

const KeptPicture* PictureCache::find(std::uint64_t key, std::uint64_t revision) {
    const auto found = by_key_.find(key);
    if (found == by_key_.end() || found->second->revision != revision) return nullptr;
    // Splicing moves the entry to the front without copying it, and the iterator in `by_key_`
    // stays valid.
    by_use_.splice(by_use_.begin(), by_use_, found->second);
    return &found->second->picture;
}

const KeptPicture& PictureCache::keep(std::uint64_t subject, std::uint64_t key, std::uint64_t revision,
                                      KeptPicture picture) {
    if (const auto old = by_key_.find(key); old != by_key_.end()) drop(old->second);
    // The new picture is counted before it joins the list, so the others make room for it and it
    // can't be dropped itself. One larger than the budget ends up alone.
    bytes_ += costOf(picture);
    while (bytes_ > budget_ && !by_use_.empty()) drop(std::prev(by_use_.end()));
    by_use_.push_front({subject, key, revision, std::move(picture)});
    subjects_and_keys_.emplace(subject, key);
    by_key_[key] = by_use_.begin();
    return by_use_.front().picture;
}

void PictureCache::forget(std::uint64_t subject) {
    // Pairs sort by subject and then by key, so this is the subject's first. The loop steps on
    // before `drop` erases the pair it came from.
    auto next = subjects_and_keys_.lower_bound({subject, 0});
    while (next != subjects_and_keys_.end() && next->first == subject) drop(by_key_.at((next++)->second));
}

QImage PictureCache::image(std::uint64_t key, const KeptPicture& picture, bool mirrored) {
    if (!picture.isPacked()) return picture.image(mirrored);
    Unpacked& unpacked = unpacked_[key];
    QImage& image = unpacked.images[mirrored ? 1 : 0];
    if (image.isNull()) {
        image = picture.image(mirrored);
        unpacked_bytes_ += image.sizeInBytes();
    }
    unpacked.drawn_at[mirrored ? 1 : 0] = frame_;
    // The copy shares its pixels with the cache, and stays valid if the cache lets go of its own.
    return image;
}

void PictureCache::endFrame() {
    const std::uint64_t most_age = unpacked_bytes_ > budget_ * kUnpackedShare ? 0 : kFramesUnpacked;
    for (auto one = unpacked_.begin(); one != unpacked_.end();) {
        Unpacked& unpacked = one->second;
        for (std::size_t side = 0; side < unpacked.images.size(); ++side) {
            // In frame 20, an image last drawn in frame 8 stays (12) and one from frame 7 goes
            // (13). Over the limit, the age allowed is 0, and only those drawn in this frame stay.
            if (frame_ - unpacked.drawn_at[side] <= most_age) continue;
            unpacked_bytes_ -= unpacked.images[side].sizeInBytes();
            unpacked.images[side] = {};
        }
        const bool is_empty = unpacked.images[0].isNull() && unpacked.images[1].isNull();
        one = is_empty ? unpacked_.erase(one) : std::next(one);
    }
    ++frame_;
}

void PictureCache::drop(std::list<Entry>::iterator entry) {
    if (const auto unpacked = unpacked_.find(entry->key); unpacked != unpacked_.end()) {
        for (const QImage& image : unpacked->second.images) unpacked_bytes_ -= image.sizeInBytes();
        unpacked_.erase(unpacked);
    }
    bytes_ -= costOf(entry->picture);
    subjects_and_keys_.erase({entry->subject, entry->key});
    by_key_.erase(entry->key);
    // Comes last, because the lines above still read the entry.
    by_use_.erase(entry);
}

}  // namespace quorvale::platform
