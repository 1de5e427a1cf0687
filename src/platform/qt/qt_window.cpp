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

#include "platform/assets.h"
#include "platform/json.h"
#include "platform/qt/qt_graphics.h"
#include "platform/qt/qt_input.h"

namespace quorvale::platform {
namespace {

constexpr double kOpeningScale = 2;
constexpr double kScreenShare = 0.92;  // Leaves room for the window's own frame.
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

class CanvasWidget : public InputWidget {
public:
    explicit CanvasWidget(Stage& stage) : InputWidget(stage) {
        setWindowTitle("Quorvale");
        setWindowIcon(gameIcon());
        setAttribute(Qt::WA_OpaquePaintEvent);
        const QSizeF canvas(kCanvas.width, kCanvas.height);
        setMinimumSize((canvas / 2).toSize());
        const QSizeF room = QSizeF(screen()->availableSize()) * kScreenShare;
        resize(canvas.scaled(room.boundedTo(canvas * kOpeningScale), Qt::KeepAspectRatio).toSize());
        restorePlace();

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
    }

    void moveEvent(QMoveEvent*) override { keep_place_timer_.start(kKeepPlaceAfter); }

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

    // A place that no screen shows any more is left to the window system.
    void restorePlace() {
        const Json kept = stage_.device.store.read(kPlaceRecord);
        const auto width = integerField(kept, "width");
        const auto height = integerField(kept, "height");
        if (width && height) {
            const QSize room = screen()->availableSize();
            resize(QSize(int(*width), int(*height)).expandedTo(minimumSize()).boundedTo(room));
        }
        const auto x = integerField(kept, "x");
        const auto y = integerField(kept, "y");
        if (x && y && QGuiApplication::screenAt(QRect(QPoint(int(*x), int(*y)), size()).center())) {
            move(int(*x), int(*y));
        }
    }

    void keepPlace() {
        keep_place_timer_.stop();
        if (!isVisible() || windowState() != Qt::WindowNoState) return;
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

    std::unique_ptr<QtSurface> surface_;
    QTimer repaint_timer_;
    QTimer keep_place_timer_;
    Time::time_point last_repaint_;
};

}  // namespace

QtWindow::QtWindow(Stage& stage) : widget_(std::make_unique<CanvasWidget>(stage)) {
    widget_->show();
}

QtWindow::~QtWindow() = default;

}  // namespace quorvale::platform
