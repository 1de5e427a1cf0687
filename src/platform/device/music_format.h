#pragma once

#include <optional>
#include <string_view>

namespace quorvale::platform {

// The bytes of an MP3, AAC, Ogg, FLAC, WAV or MP4 file without its leading tags; nothing for any other kind of file.
// Media libraries also take playlists, and would open whatever those name: local files too.
std::optional<std::string_view> plainAudioIn(std::string_view file);

}  // namespace quorvale::platform
