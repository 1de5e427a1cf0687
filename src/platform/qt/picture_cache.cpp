#include "platform/qt/picture_cache.h"

#include <algorithm>

#include "platform/hash.h"

namespace quorvale::platform {
namespace {

constexpr std::size_t kBookkeepingBytes = 256;
constexpr std::size_t kWindowfulsKept = 7;
constexpr double kLargestShare = 0.6;

std::size_t costOf(const KeptPicture& picture) {
    return picture.bytes() + kBookkeepingBytes;
}

}  // namespace

std::uint64_t layerPictureKey(std::uint64_t layer_key, bool tinted, bool glowing) {
    return Hash().add('l', layer_key, tinted, glowing).value();
}

void PictureCache::fitTo(QSize window) {
    budget_ = std::max(kLeastBudget, kWindowfulsKept * sizeof(QRgb) * window.width() * window.height());
}

bool PictureCache::accepts(double pixels) const {
    return pixels * sizeof(QRgb) <= budget_ * kLargestShare;
}

const KeptPicture* PictureCache::find(std::uint64_t key, std::uint64_t revision) {
    const auto found = by_key_.find(key);
    if (found == by_key_.end() || found->second->revision != revision) return nullptr;
    by_use_.splice(by_use_.begin(), by_use_, found->second);
    return &found->second->picture;
}

const KeptPicture& PictureCache::keep(std::uint64_t subject, std::uint64_t key, std::uint64_t revision,
                                      KeptPicture picture) {
    if (const auto old = by_key_.find(key); old != by_key_.end()) drop(old->second);
    bytes_ += costOf(picture);
    while (bytes_ > budget_ && !by_use_.empty()) drop(std::prev(by_use_.end()));
    by_use_.push_front({subject, key, revision, std::move(picture)});
    subjects_and_keys_.emplace(subject, key);
    by_key_[key] = by_use_.begin();
    return by_use_.front().picture;
}

void PictureCache::forget(std::uint64_t subject) {
    auto next = subjects_and_keys_.lower_bound({subject, 0});
    while (next != subjects_and_keys_.end() && next->first == subject) drop(by_key_.at((next++)->second));
}

QImage PictureCache::image(std::uint64_t key, const KeptPicture& picture, bool mirrored) {
    if (!picture.isPacked()) return picture.image(mirrored);
    Unpacked& unpacked = unpacked_[key];
    if (unpacked.image.isNull() || unpacked.mirrored != mirrored) unpacked = {picture.image(mirrored), mirrored, true};
    unpacked.is_drawn = true;
    return unpacked.image;
}

void PictureCache::endFrame() {
    for (auto one = unpacked_.begin(); one != unpacked_.end();) {
        one = std::exchange(one->second.is_drawn, false) ? std::next(one) : unpacked_.erase(one);
    }
}

void PictureCache::drop(std::list<Entry>::iterator entry) {
    unpacked_.erase(entry->key);
    bytes_ -= costOf(entry->picture);
    subjects_and_keys_.erase({entry->subject, entry->key});
    by_key_.erase(entry->key);
    by_use_.erase(entry);
}

}  // namespace quorvale::platform
