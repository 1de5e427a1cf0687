#include "platform/qt/picture_cache.h"

namespace quorvale::platform {
namespace {

constexpr std::size_t kBookkeepingBytes = 256;

std::size_t costOf(const QImage& picture) {
    return picture.sizeInBytes() + kBookkeepingBytes;
}

}  // namespace

const QImage* PictureCache::find(std::uint64_t key, std::uint64_t revision) {
    const auto found = by_key_.find(key);
    if (found == by_key_.end() || found->second->revision != revision) return nullptr;
    by_use_.splice(by_use_.begin(), by_use_, found->second);
    return &found->second->picture;
}

const QImage& PictureCache::keep(std::uint64_t key, std::uint64_t revision, QImage picture) {
    if (const auto old = by_key_.find(key); old != by_key_.end()) drop(old->second);
    bytes_ += costOf(picture);
    while (bytes_ > budget_ && !by_use_.empty()) drop(std::prev(by_use_.end()));
    by_use_.push_front({key, revision, std::move(picture)});
    by_key_[key] = by_use_.begin();
    return by_use_.front().picture;
}

void PictureCache::drop(std::list<Entry>::iterator entry) {
    bytes_ -= costOf(entry->picture);
    by_key_.erase(entry->key);
    by_use_.erase(entry);
}

}  // namespace quorvale::platform
