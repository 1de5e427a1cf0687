#pragma once

#include <QWidget>
#include <map>

#include "platform/stage.h"

namespace quorvale::platform {

// A widget that hands what happens in it to a stage's Input. Qt turns the first finger into the mouse.
class InputWidget : public QWidget {
public:
    explicit InputWidget(Stage& stage);

protected:
    bool event(QEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    Point toCanvas(const QPointF& position) const;
    QRect toWidget(const Rect& area) const;
    void updateCursor();

    Stage& stage_;
    Owner owner_;

private:
    bool forward(QEvent& event);
    void forwardButton(const QMouseEvent& event, bool down);
    void forwardKeyPress(const QKeyEvent& event);
    void forwardKeyRelease(const QKeyEvent& event);
    void followFocus();
    void reportSoftKeyboard();

    std::map<int, KeyEvent> held_keys_;
};

}  // namespace quorvale::platform
