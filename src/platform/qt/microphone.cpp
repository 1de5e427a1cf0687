/*
 * Opens the default input and hands each batch of bytes that arrives to the callback as samples.
 * Whoever holds the returned object keeps the recording going; destroying it ends the reports.
 */
#include "platform/qt/microphone.h"

#include <QAudioSource>
#include <QMediaDevices>

#include "platform/qt/speaker.h"

namespace quorvale::platform {
namespace {

struct Recording : Running {
    QAudioSource source{deviceFormat()};
    // The context of the connection. Declared after the source, it is destroyed first, so nothing
    // is reported while the source shuts down.
    QObject listener;
};

Samples samplesOf(const QByteArray& bytes) {
    const QAudioFormat format = deviceFormat();
    // One sample is read for each frame, which fits a format of a single channel.
    Samples samples(format.framesForBytes(bytes.size()));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] = format.normalizedSampleValue(bytes.constData() + index * format.bytesPerSample());
    }
    return samples;
}

}  // namespace

std::unique_ptr<Running> startRecording(std::function<void(Samples)> heard) {
    if (QMediaDevices::defaultAudioInput().isNull()) return nullptr;
    auto recording = std::make_unique<Recording>();
    QIODevice* const stream = recording->source.start();
    if (!stream) return nullptr;
    QObject::connect(stream, &QIODevice::readyRead, &recording->listener,
                     [stream, heard = std::move(heard)] { heard(samplesOf(stream->readAll())); });
    return recording;
}

}  // namespace quorvale::platform
