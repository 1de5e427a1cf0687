/*
 * Wraps a QWebSocket and passes what happens on it to its events through the clock. Frames sent
 * before the connection stands wait and go out in order once it does. A repeating timer pings the
 * peer and counts the periods without a sign of it, and whichever ending comes first is the one
 * reported, once.
 */
#include "platform/qt/qt_socket.h"

#include <QTimer>
#include <QWebSocket>

namespace quorvale::platform {
namespace {

constexpr quint64 kMostFrameBytes = 16 << 20;

class QtSocket : public Socket, private Owner {
public:
    QtSocket(Clock& clock, const std::string& url, Events events, SocketPulse pulse)
        : clock_(clock), events_(std::move(events)), most_silent_periods_(pulse.silent_periods) {
        socket_.setMaxAllowedIncomingFrameSize(kMostFrameBytes);
        socket_.setMaxAllowedIncomingMessageSize(kMostFrameBytes);
        QObject::connect(&socket_, &QWebSocket::connected, &pulse_, [this] {
            heard_ = true;
            // The list is emptied before the loop, as send itself may append to it.
            for (const std::string& frame : std::exchange(waiting_, {})) send(frame);
        });
        QObject::connect(&socket_, &QWebSocket::textMessageReceived, &pulse_, [this](const QString& text) {
            heard_ = true;
            // The posted call holds its own copies of the handler and the frame.
            clock_.post(*this, [received = events_.received, frame = text.toStdString()] { received(frame); });
        });
        QObject::connect(&socket_, &QWebSocket::pong, &pulse_, [this] { heard_ = true; });
        // Only the peer's closing frame brings this about: this side never closes the socket itself.
        QObject::connect(&socket_, &QWebSocket::aboutToClose, &pulse_, [this] { lose(Ending::kClosedByPeer); });
        QObject::connect(&socket_, &QWebSocket::disconnected, &pulse_, [this] { lose(Ending::kDropped); });
        QObject::connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &pulse_,
                         [this] { lose(Ending::kDropped); });
        // A stall of this program's own fires a late timer once, so it counts as one period at most.
        pulse_.callOnTimeout([this] {
            // With a limit of 2, the first tick after a sign of life sets 0, the next gives 1 and
            // the third ends it, so between two and three periods pass. The count also runs while
            // connecting, so an attempt that never succeeds is given up too.
            silent_periods_ = std::exchange(heard_, false) ? 0 : silent_periods_ + 1;
            if (silent_periods_ >= most_silent_periods_) return lose(Ending::kPeerSilent);
            if (socket_.state() == QAbstractSocket::ConnectedState) socket_.ping();
        });
        pulse_.start(pulse.period);
        // Opened last, when the handlers are in place.
        socket_.open(QUrl(QString::fromStdString(url)));
    }

    void send(const std::string& frame) override {
        // Once the socket is lost, frames are dropped silently.
        if (lost_) return;
        if (socket_.state() == QAbstractSocket::ConnectedState) {
            socket_.sendTextMessage(QString::fromStdString(frame));
        } else {
            waiting_.push_back(frame);
        }
    }

    Ending ending() const override { return ending_; }

private:
    // A closing peer brings aboutToClose and then disconnected; the flag lets the first decide and
    // ignores the rest. The ending is stored before the event is posted, so its handler can read
    // it.
    void lose(Ending ending) {
        if (std::exchange(lost_, true)) return;
        ending_ = ending;
        pulse_.stop();
        socket_.disconnect(&pulse_);
        clock_.post(*this, events_.lost);
    }

    Clock& clock_;
    Events events_;
    std::vector<std::string> waiting_;
    bool heard_ = false;
    int silent_periods_ = 0;
    const int most_silent_periods_;
    bool lost_ = false;
    Ending ending_ = Ending::kDropped;
    QWebSocket socket_;
    // Also the receiver of the socket's signals: it goes first, so that the socket closes unheard.
    QTimer pulse_;
};

}  // namespace

std::unique_ptr<Socket> openQtSocket(Clock& clock, const std::string& url, Socket::Events events, SocketPulse pulse) {
    return std::make_unique<QtSocket>(clock, url, std::move(events), pulse);
}

}  // namespace quorvale::platform
