#pragma once

#include "platform/Timer.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

/// Keeps a focused text field in sight above the soft keyboard: while a field has the focus the whole
/// stage moves up, so that the field's top lies `viewPortOffset` below the stage's top edge; it moves
/// back 150 ms after the last field lost the focus. Focus that goes from field to field moves the stage
/// straight from one place to the next. The fixed text inputs tell it of their focus.
class ViewPortShift : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr Clock::Duration RESET_DELAY = std::chrono::milliseconds(150);

    static ViewPortShift* instance();
    static ViewPortShift* create(QQmlEngine*, QJSEngine*);

    /// Whether focusing a field moves the stage; the root turns it on where text is edited in the app's
    /// own editor, which the soft keyboard would cover.
    static bool handleViewPort() { return instance()->_handleViewPort; }
    static void setHandleViewPort(bool handle) { instance()->_handleViewPort = handle; }
    /// In stage pixels.
    static double viewPortOffset() { return instance()->_viewPortOffset; }
    static void setViewPortOffset(double offset) { instance()->_viewPortOffset = offset; }

    /// Where the stage stands for `field`: never below 0.
    static double shiftFor(QQuickItem* field);

    Q_INVOKABLE void fieldFocusChanged(QQuickItem* field, bool hasFocus);
    /// A field that goes while it has the focus puts the stage back at once.
    Q_INVOKABLE void fieldGone(QQuickItem* field);

private:
    ViewPortShift() = default;

    static void moveStage(double y);

    bool _handleViewPort = false;
    double _viewPortOffset = 16;
    QPointer<QQuickItem> _focusedField;
    Timer _reset;
};
