/*
 * Turns Qt's mouse, wheel, key and input method events into calls on a stage's Input, with
 * positions in canvas units. event() brings the clock up to date, then forward() either handles
 * the event or leaves it to QWidget. Keys are remembered from press to release, so that losing the
 * focus can release them. In the other direction, the field in focus switches the input method on
 * and off, and the soft keyboard's coming and going is reported to the stage.
 */
#include "platform/qt/qt_input.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <utility>

#include "platform/qt/qt_values.h"

namespace quorvale::platform {
namespace {

constexpr double kPointsPerWheelNotch = 36;

// Several Qt keys may share one of ours. Qt reports Shift+Tab as Key_Backtab, which arrives as
// kTab with shift set.
constexpr auto kNamedKeys = std::to_array<std::pair<Qt::Key, Key>>({
    {Qt::Key_Return, Key::kEnter},
    {Qt::Key_Enter, Key::kEnter},
    {Qt::Key_Escape, Key::kEscape},
    {Qt::Key_Tab, Key::kTab},
    {Qt::Key_Backtab, Key::kTab},
    {Qt::Key_Space, Key::kSpace},
    {Qt::Key_Shift, Key::kShift},
    {Qt::Key_Backspace, Key::kBackspace},
    {Qt::Key_Delete, Key::kDelete},
    {Qt::Key_Left, Key::kLeft},
    {Qt::Key_Right, Key::kRight},
    {Qt::Key_Up, Key::kUp},
    {Qt::Key_Down, Key::kDown},
    {Qt::Key_Home, Key::kHome},
    {Qt::Key_End, Key::kEnd},
});

KeyEvent keyOf(const QKeyEvent& event) {
    KeyEvent key{.shift = event.modifiers().testFlag(Qt::ShiftModifier),
                 .control = event.modifiers().testFlag(Qt::ControlModifier),
                 .repeated = event.isAutoRepeat()};
    const int code = event.key();
    // Qt's codes for these keys are their ASCII codes, so the A key gives 'A' with or without
    // Shift. Digits count as kLetter too.
    if ((code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9)) {
        key.key = Key::kLetter;
        key.letter = static_cast<char>(code);
    }
    for (const auto& [qt_key, ours] : kNamedKeys) {
        if (qt_key == code) key.key = ours;
    }
    return key;
}

}  // namespace

InputWidget::InputWidget(Stage& stage) : stage_(stage) {
    // Without this, Qt reports moves only while a button is down, and hovering would go unseen.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    stage.input.focus_changed.connect(owner_, [this] { followFocus(); });
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this,
            [this] { stage_.clock.post(owner_, [this] { reportSoftKeyboard(); }); });
}

bool InputWidget::event(QEvent* event) {
    // An input method event isn't an input event to Qt, so it is asked for separately.
    const bool is_input = event->isInputEvent() || event->type() == QEvent::InputMethod;
    // The timer may not have fired for a while; this way the input is handled at the present time,
    // after what was due before it.
    if (is_input) stage_.clock.catchUp();
    // A handled event doesn't reach QWidget, which would otherwise use Tab to move the focus
    // between widgets.
    if (!forward(*event)) return QWidget::event(event);
    event->accept();
    updateCursor();
    return true;
}

bool InputWidget::forward(QEvent& event) {
    Input& input = stage_.input;
    switch (event.type()) {
        case QEvent::MouseMove: input.move(toCanvas(static_cast<QMouseEvent&>(event).position())); return true;
        case QEvent::MouseButtonPress:
        // Qt sends this in place of the second press of a double click; without it, the second
        // release would have no press.
        case QEvent::MouseButtonDblClick: forwardButton(static_cast<QMouseEvent&>(event), true); return true;
        case QEvent::MouseButtonRelease: forwardButton(static_cast<QMouseEvent&>(event), false); return true;
        case QEvent::Leave: input.leave(); return true;
        case QEvent::KeyPress: forwardKeyPress(static_cast<QKeyEvent&>(event)); return true;
        case QEvent::KeyRelease: forwardKeyRelease(static_cast<QKeyEvent&>(event)); return true;
        case QEvent::Wheel: {
            const auto& wheel = static_cast<QWheelEvent&>(event);
            // A notch is 120 units of angle, and finer devices send less: 40 units are a third of
            // a notch, or 12 points.
            const double notches = wheel.angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
            input.wheel(toCanvas(wheel.position()), notches * kPointsPerWheelNotch);
            return true;
        }
        case QEvent::InputMethod: {
            const auto& method = static_cast<QInputMethodEvent&>(event);
            input.text({method.commitString().toStdString(), method.preeditString().toStdString()});
            return true;
        }
        case QEvent::FocusOut:
            // Their releases will go to another window.
            for (const auto& [code, key] : std::exchange(held_keys_, {})) input.keyUp(key);
            // QWidget still has its own work to do when the focus goes.
            return false;
        default: return false;
    }
}

void InputWidget::forwardButton(const QMouseEvent& event, bool down) {
    Input& input = stage_.input;
    const Point point = toCanvas(event.position());
    if (event.button() == Qt::RightButton) return input.secondary(point, down);
    // Other buttons do nothing here, though forward() still counts their events as handled.
    if (event.button() != Qt::LeftButton) return;
    if (down) return input.press(point);
    input.release(point);
    // A lifted finger hovers nowhere, unlike a mouse. The release comes first, while the pointer
    // is still at its place.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen) input.leave();
}

void InputWidget::forwardKeyPress(const QKeyEvent& event) {
    // Noted before keyDown(), which may move the focus; the text is typed only if the same field
    // has it before and after.
    const Node* const field = stage_.input.focus();
    // Stored under Qt's code, so the repeated presses of a held key share one entry.
    const KeyEvent key = held_keys_[event.key()] = keyOf(event);
    stage_.input.keyDown(key);
    // A key that opens a field is not also typed into it.
    const bool is_typing = field && field == stage_.input.focus() && !key.control;
    // Return has "\r" as its text and Tab "\t"; both lie below the space, so a field gets them
    // only as keys.
    if (is_typing && !event.text().isEmpty() && event.text().front() >= ' ')
        stage_.input.text({event.text().toStdString()});
}

void InputWidget::forwardKeyRelease(const QKeyEvent& event) {
    // Some systems send a release before each repeated press. The key is still down, so only the
    // last release counts.
    if (event.isAutoRepeat()) return;
    held_keys_.erase(event.key());
    stage_.input.keyUp(keyOf(event));
}

QVariant InputWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    const Node* const field = stage_.input.focus();
    // Lets the input method place its own windows by the field. The whole field stands in for the
    // cursor.
    if (field && query == Qt::ImCursorRectangle) return toWidget(field->sceneBounds());
    return QWidget::inputMethodQuery(query);
}

void InputWidget::followFocus() {
    const bool is_typing = stage_.input.focus() != nullptr;
    // Set before the update below, on which the input method asks the widget whether it takes
    // text.
    setAttribute(Qt::WA_InputMethodEnabled, is_typing);
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    QGuiApplication::inputMethod()->setVisible(is_typing);
}

void InputWidget::reportSoftKeyboard() {
    const QInputMethod& method = *QGuiApplication::inputMethod();
    if (!method.isVisible()) return stage_.input.soft_keyboard_hidden.emit();
    // Qt gives this in the window's coordinates, which are the widget's own only if it lies at the
    // window's top left corner.
    const QRectF keyboard = method.keyboardRectangle();
    stage_.input.soft_keyboard_shown.emit(
        Rect::between(toCanvas(keyboard.topLeft()), toCanvas(keyboard.bottomRight())));
}

Point InputWidget::toCanvas(const QPointF& position) const {
    // Each axis has its own scale: if the canvas is 800 wide and the widget 1600, x = 400 becomes
    // 200. The widget must have a size.
    return {position.x() * kCanvas.width / width(), position.y() * kCanvas.height / height()};
}

QRect InputWidget::toWidget(const Rect& area) const {
    // The reverse of toCanvas(), rounded outwards to whole pixels so that the area is covered.
    return toQt(Transform::placing({}, width() / kCanvas.width, height() / kCanvas.height).map(area)).toAlignedRect();
}

void InputWidget::updateCursor() {
    const Cursor kind = stage_.input.cursor();
    const Qt::CursorShape shape = kind == Cursor::kHand   ? Qt::PointingHandCursor
                                  : kind == Cursor::kText ? Qt::IBeamCursor
                                                          : Qt::ArrowCursor;
    // This runs after each handled event, mouse moves included, so the cursor is set only when it
    // changes.
    if (cursor().shape() != shape) setCursor(shape);
}

}  // namespace quorvale::platform
