#pragma once

#include <optional>
#include <string_view>

namespace quorvale::platform {

// The bytes of an MP3, AAC, Ogg, FLAC, WAV or MP4 file without its leading tags; nothing for any other kind of file.
// Media libraries also take playlists, and would open whatever those name: local files too. Nothing either for an MP4
// whose movie header is larger than a few MB, or holds what its reader would inflate without a bound.
std::optional<std::string_view> plainAudioIn(std::string_view file);

}  // namespace quorvale::platform
