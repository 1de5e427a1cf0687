#include "platform/qt/speaker.h"

#include <QAudioSink>
#include <QMediaDevices>

#include "platform/clock.h"

namespace quorvale::platform {
namespace {

// The device drains in real time, so it is fed by a timer of Qt's and not by the clock.
constexpr auto kFeedPeriod = 10ms;
constexpr Duration kBuffered = 80ms;
// Opening takes a moment, so the output stays open between sounds that follow each other closely.
constexpr int kMostIdleFeeds = 1s / kFeedPeriod;

}  // namespace

QAudioFormat deviceFormat() {
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelConfig(QAudioFormat::ChannelConfigMono);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

Speaker::Speaker() {
    feeder_.setTimerType(Qt::PreciseTimer);
    feeder_.callOnTimeout([this] { feed(); });
}

Speaker::~Speaker() = default;

void Speaker::setVolume(double volume) {
    volume_ = volume;
    wake();
}

bool Speaker::audible() const {
    return volume_ > 0 && !QMediaDevices::defaultAudioOutput().isNull();
}

void Speaker::wake() {
    if (mixer.idle()) return;
    if (!audible()) return close();
    if (sink_) return;

    sink_ = std::make_unique<QAudioSink>(deviceFormat());
    sink_->setBufferSize(deviceFormat().bytesForDuration(kBuffered.count()));
    stream_ = sink_->start();
    idle_feeds_ = 0;
    feeder_.start(kFeedPeriod);
}

void Speaker::feed() {
    idle_feeds_ = mixer.idle() ? idle_feeds_ + 1 : 0;
    if (!stream_ || sink_->state() == QAudio::StoppedState || idle_feeds_ > kMostIdleFeeds) return close();

    std::vector<std::int16_t> samples(std::min(sink_->bytesFree(), sink_->bufferSize()) / sizeof(std::int16_t));
    if (samples.empty()) return;
    mixer.mix(samples, volume_);
    stream_->write(reinterpret_cast<const char*>(samples.data()), std::span(samples).size_bytes());
}

void Speaker::close() {
    feeder_.stop();
    stream_ = nullptr;
    sink_.reset();
    mixer.skipAhead();
}

}  // namespace quorvale::platform
