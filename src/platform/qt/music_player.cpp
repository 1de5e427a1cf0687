/*
 * Fetches a piece of music, writes it to a temporary file and plays it a given number of times.
 * The address waits in `url_to_load_` until there is both volume and an output; `play` and
 * `setVolume` each try `load`, which takes the address out, so that it is fetched once. `stop`
 * clears the address, the request and the playback, and `play` begins with it, so that an earlier
 * piece can't come in late.
 */
#include "platform/qt/music_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTemporaryFile>

#include "platform/device/mixer.h"
#include "platform/device/music_format.h"
#include "platform/log.h"

namespace quorvale::platform {
namespace {

constexpr std::size_t kMostMusicBytes = 24 << 20;

}  // namespace

struct MusicPlayer::Playback {
    Playback(std::string_view audio, int times, double volume) {
        // Flushed because the player reads the file through an opening of its own. On failure
        // nothing starts, and the piece stays silent.
        if (!file.open() || file.write(audio.data(), audio.size()) < 0 || !file.flush()) return;
        setVolume(volume);
        player.setAudioOutput(&output);
        // Qt 6.4's own repetition falls silent after the first round.
        auto repeat = [this, times](QMediaPlayer::MediaStatus status) mutable {
            // The first round was started outside, so with `times` at 3 the count goes to 2 and 1,
            // which start again, and to 0, which doesn't.
            if (status == QMediaPlayer::EndOfMedia && --times > 0) start();
        };
        // Queued, so that the source is not changed while the player is still reporting its
        // status.
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &player, repeat, Qt::QueuedConnection);
        start();
    }

    void start() {
        // Setting the same source again would change nothing, so it is cleared first to have the
        // file loaded anew.
        player.setSource({});
        player.setSource(QUrl::fromLocalFile(QString("/proc/self/fd/%1").arg(file.handle())));
        player.play();
    }

    // Qt can't amplify, so only the loudest volume plays the file at its own level.
    void setVolume(double volume) { output.setVolume(static_cast<float>(volume / kLoudestVolume)); }

    // Nameless, so that nothing is left behind. Given a buffer instead, the player halts this thread for a second.
    QTemporaryFile file;
    // The player is declared after the output and the file, so it is destroyed before them.
    QAudioOutput output;
    QMediaPlayer player;
};

MusicPlayer::MusicPlayer(Network& network) : network_(network) {}

MusicPlayer::~MusicPlayer() = default;

void MusicPlayer::setVolume(double volume) {
    volume_ = volume;
    if (playback_) playback_->setVolume(volume);
    load();
}

void MusicPlayer::play(const std::string& url, int times) {
    stop();
    url_to_load_ = url;
    times_ = times;
    load();
}

void MusicPlayer::stop() {
    url_to_load_.clear();
    loading_.cancelAll();
    playback_.reset();
}

void MusicPlayer::load() {
    // The address is left in place here, so a later `setVolume` can still start the music.
    if (url_to_load_.empty() || volume_ <= 0 || QMediaDevices::defaultAudioOutput().isNull()) return;
    const WebRequest request{
        .url = std::exchange(url_to_load_, {}), .max_bytes = kMostMusicBytes, .named_by_server = true};
    network_.fetch(request, loading_, [this](const Result<std::string>& file) {
        if (const auto audio = file ? plainAudioIn(*file) : std::nullopt) {
            playback_ = std::make_unique<Playback>(*audio, times_, volume_);
        } else {
            logDetail("no music: ", file ? "it is not a sound file" : file.error().text);
        }
    });
}

}  // namespace quorvale::platform
