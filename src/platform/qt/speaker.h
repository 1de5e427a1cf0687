#pragma once

#include <QAudioFormat>
#include <QTimer>
#include <memory>

#include "platform/device/mixer.h"

class QAudioSink;
class QIODevice;

namespace quorvale::platform {

// Of the speaker and the microphone.
QAudioFormat deviceFormat();

// Plays a mixer on the default output, which it holds open only while there is something to hear.
class Speaker {
public:
    Speaker();
    ~Speaker();

    void setVolume(double volume);
    // False while muted or without an output device: making a sound would be wasted work.
    bool audible() const;
    // To be called after adding to the mixer.
    void wake();

    Mixer mixer;

private:
    void feed();
    void close();

    double volume_ = 1;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* stream_ = nullptr;
    int idle_feeds_ = 0;
    QTimer feeder_;
};

}  // namespace quorvale::platform
