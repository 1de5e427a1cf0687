#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvale::platform {

// The bytes of an MP3, AAC, Ogg, FLAC, WAV or MP4 file to play, without its leading tags, and with the pictures and
// tags that it carries elsewhere blanked out in place; nothing for any other kind of file. Media libraries also take
// playlists, and would open whatever those name: local files too. Nothing either for an MP4 whose movie header is
// compressed or larger than a few MB, nor for an Ogg file with a picture in its comments.
std::optional<std::string> plainAudioIn(std::string_view file);

}  // namespace quorvale::platform
