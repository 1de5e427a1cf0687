#include "platform/qt/qt_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/assets.h"
#include "platform/json.h"
#include "platform/qt/qt_graphics.h"
#include "platform/qt/qt_input.h"
#include "platform/qt/shown_windows.h"
#include "platform/qt/window_place.h"

namespace quorvale::platform {
namespace {

// For as long as the window system may take to frame a new window.
constexpr std::chrono::milliseconds kFittingTime = 2s;
constexpr std::chrono::milliseconds kShortestRepaintGap = 16ms;
// Kept with the profile's settings, so that two players on one machine each find their window where they left it.
constexpr std::string_view kPlaceRecord = "window";
// Once a drag or a resize has come to rest.
constexpr std::chrono::milliseconds kKeepPlaceAfter = 500ms;

// In pixels per point; a larger window shows the picture stretched.
double finestScale(Quality quality) {
    return quality == Quality::kLow ? 2.5 : quality == Quality::kMedium ? 3.5 : 8;
}

QIcon gameIcon() {
    const std::string_view drawing = asset("art/app/icon.svg").value();
    QSvgRenderer renderer(QByteArray(drawing.data(), std::ssize(drawing)));
    QPixmap picture(renderer.defaultSize());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    return picture;
}

QSize toQt(Size size) {
    return {int(std::lround(size.width)), int(std::lround(size.height))};
}

Rect fromQt(const QRect& rect) {
    return {1.0 * rect.x(), 1.0 * rect.y(), 1.0 * rect.width(), 1.0 * rect.height()};
}

// A place as kept: where its frame is, and the size inside.
Rect framed(const QRect& place) {
    const Size frame = kLikelyFrame.around({1.0 * place.width(), 1.0 * place.height()});
    return {1.0 * place.x(), 1.0 * place.y(), frame.width, frame.height};
}

std::optional<QRect> keptPlace(const Json& kept) {
    const auto x = integerField(kept, "x");
    const auto y = integerField(kept, "y");
    const auto width = integerField(kept, "width");
    const auto height = integerField(kept, "height");
    if (!x || !y || !width || !height) return std::nullopt;
    return QRect(int(*x), int(*y), int(*width), int(*height));
}

class CanvasWidget : public InputWidget {
public:
    CanvasWidget(Stage& stage, std::vector<FileStore> other_profiles, bool beside_own)
        : InputWidget(stage), keeps_place_(!beside_own) {
        setWindowTitle("Quorvale");
        setWindowIcon(gameIcon());
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(QSize(int(kCanvas.width), int(kCanvas.height)) / 2);
        const std::vector<Rect> shown = shownGameWindows();
        if (beside_own || !restorePlace(shown)) {
            std::vector<QRect> kept_places;
            for (FileStore& profile : other_profiles) {
                if (const auto place = keptPlace(profile.read(kPlaceRecord))) kept_places.push_back(*place);
            }
            if (const auto own = keptPlace(stage.device.store.read(kPlaceRecord)); own && beside_own) {
                kept_places.push_back(*own);
            }
            placeFirstWindow(shown, kept_places);
        }

        repaint_timer_.setSingleShot(true);
        repaint_timer_.setTimerType(Qt::PreciseTimer);
        connect(&repaint_timer_, &QTimer::timeout, this, [this] { showChanges(); });
        keep_place_timer_.setSingleShot(true);
        connect(&keep_place_timer_, &QTimer::timeout, this, [this] { keepPlace(); });
        stage.changed.connect(owner_, [this] { askForRepaint(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (fitSurface()) surface_->update();
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), surface_->image());
    }

    void resizeEvent(QResizeEvent* event) override {
        if (event->oldSize().isValid()) stage_.clock.post(owner_, [this] { stage_.resized.emit(); });
        keep_place_timer_.start(kKeepPlaceAfter);
        if (fitting_.isActive()) QTimer::singleShot(0, this, [this] { fitFrame(); });
    }

    void moveEvent(QMoveEvent*) override {
        keep_place_timer_.start(kKeepPlaceAfter);
        if (fitting_.isActive()) QTimer::singleShot(0, this, [this] { fitFrame(); });
    }

    void closeEvent(QCloseEvent* event) override {
        keepPlace();
        event->accept();
    }

private:
    using Time = std::chrono::steady_clock;

    void askForRepaint() {
        const auto wait =
            std::chrono::ceil<std::chrono::milliseconds>(last_repaint_ + kShortestRepaintGap - Time::now());
        if (!repaint_timer_.isActive()) repaint_timer_.start(std::max(wait, 0ms));
    }

    void showChanges() {
        last_repaint_ = Time::now();
        stage_.input.updateHover();
        updateCursor();
        fitSurface();
        const Rect damage = surface_->update();
        if (!damage.empty()) update(toWidget(damage.grown(1)));
    }

    // Returns whether the profile has a place that a screen still shows, where the window leaves the title bar of
    // each of the game's windows that are `shown` in view.
    bool restorePlace(const std::vector<Rect>& shown) {
        const std::optional<QRect> kept = keptPlace(stage_.device.store.read(kPlaceRecord));
        if (!kept) return false;
        const QSize size = kept->size().expandedTo(minimumSize()).boundedTo(screen()->availableSize());
        if (!QGuiApplication::screenAt(QRect(kept->topLeft(), size).center())) return false;
        if (!leavesTitlesInView(framed(QRect(kept->topLeft(), size)), kLikelyFrame, shown)) return false;
        resize(size);
        move(kept->topLeft());
        return true;
    }

    // The frames of the game's windows that are `shown`, and the `kept_places` of windows that may open again: the
    // frame's place and the size inside. Those that are shown come first.
    void placeFirstWindow(const std::vector<Rect>& shown, const std::vector<QRect>& kept_places) {
        const Rect room = fromQt(screen()->availableGeometry());
        std::vector<Rect> others = shown;
        for (const QRect& place : kept_places) others.push_back(framed(place));
        Rect spot = freeSpot(room, kLikelyFrame, others);
        if (!leavesTitlesInView(spot, kLikelyFrame, shown)) spot = freeSpot(room, kLikelyFrame, shown);
        resize(toQt(kLikelyFrame.within(spot.size())));
        move(int(std::lround(spot.x)), int(std::lround(spot.y)));
        fitting_.setSingleShot(true);
        fitting_.start(kFittingTime);
    }

    // Once the window system has framed the window: a frame larger than was likely makes it smaller.
    void fitFrame() {
        const QRect room = screen()->availableGeometry();
        const QRect frame = frameGeometry();
        if (room.contains(frame)) return;
        const FrameMargins margins{1.0 * geometry().left() - frame.left(), 1.0 * geometry().top() - frame.top(),
                                   1.0 * frame.right() - geometry().right(),
                                   1.0 * frame.bottom() - geometry().bottom()};
        const QSize inside = toQt(openingSize(fromQt(room).size(), margins)).boundedTo(size());
        const QSize outside = toQt(margins.around({1.0 * inside.width(), 1.0 * inside.height()}));
        resize(inside);
        move(std::clamp(frame.left(), room.left(), room.right() + 1 - outside.width()),
             std::clamp(frame.top(), room.top(), room.bottom() + 1 - outside.height()));
    }

    void keepPlace() {
        keep_place_timer_.stop();
        if (!keeps_place_ || !isVisible() || windowState() != Qt::WindowNoState) return;
        stage_.device.store.write(kPlaceRecord, {{"x", x()}, {"y", y()}, {"width", width()}, {"height", height()}});
    }

    // Returns whether the surface is new.
    bool fitSurface() {
        const QSize finest = (QSizeF(kCanvas.width, kCanvas.height) * finestScale(stage_.quality())).toSize();
        const QSize pixels = (size() * devicePixelRatio()).boundedTo(finest);
        if (surface_ && surface_->image().size() == pixels) return false;
        surface_ = std::make_unique<QtSurface>(stage_, Size{1.0 * pixels.width(), 1.0 * pixels.height()});
        return true;
    }

    // The place belongs to the profile's window that plays.
    bool keeps_place_;
    std::unique_ptr<QtSurface> surface_;
    QTimer repaint_timer_;
    QTimer keep_place_timer_;
    QTimer fitting_;
    Time::time_point last_repaint_;
};

}  // namespace

QtWindow::QtWindow(Stage& stage, std::vector<FileStore> other_profiles, bool beside_own)
    : widget_(std::make_unique<CanvasWidget>(stage, std::move(other_profiles), beside_own)) {
    widget_->show();
}

QtWindow::~QtWindow() = default;

}  // namespace quorvale::platform
