/*
 * Keeps the stage as large as its window, less the height of a menu bar when there is one.
 * Entering a window, a change of the window's size, a change of the bar's height and a new bar
 * lead to `fitWindow`, which places both. Living stages are listed in the order made, which is
 * what `current` reads.
 */
#include "ui/kit/Stage.h"

#include "platform/runtime/Runtime.h"
#include "ui/kit/PopUpManager.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>

namespace {

QList<Stage*>& stages()
{
    static QList<Stage*> all;
    return all;
}

double deviceDpi()
{
    if (const Runtime* runtime = Runtime::instance())
        return runtime->device().facts().dpi;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->physicalDotsPerInch() : 96;
}

} // namespace

Stage::Stage(QQuickItem* parent)
    : QQuickItem(parent)
    , _dpi(deviceDpi())
    , _popUps(new PopUpManager(this))
{
    stages().append(this);
}

Stage::~Stage()
{
    stages().removeOne(this);
}

Stage* Stage::current()
{
    // When the newest stage is destroyed, the one made before it becomes current again.
    return stages().isEmpty() ? nullptr : stages().last();
}

void Stage::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    // The old window must be let go first, or its size changes would go on resizing a stage that
    // has left it.
    if (_window)
        disconnect(_window, nullptr, this, nullptr);
    _window = data.window;
    if (!_window)
        return;
    connect(_window, &QWindow::widthChanged, this, &Stage::fitWindow);
    connect(_window, &QWindow::heightChanged, this, &Stage::fitWindow);
    fitWindow();
}

void Stage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    const bool wasPortrait = oldGeometry.height() > oldGeometry.width();
    if (wasPortrait != isPortrait())
        emit portraitChanged();
}

void Stage::setMenuBar(QQuickItem* bar)
{
    if (_menuBar == bar)
        return;
    if (_menuBar)
        disconnect(_menuBar, nullptr, this, nullptr);
    _menuBar = bar;
    if (_menuBar)
        connect(_menuBar, &QQuickItem::heightChanged, this, &Stage::fitWindow);
    if (_window)
        fitWindow();
}

void Stage::fitWindow()
{
    if (!_window)
        return;
    const qreal top = _menuBar ? _menuBar->height() : 0;
    if (_menuBar) {
        _menuBar->setParentItem(_window->contentItem());
        _menuBar->setPosition({0, 0});
        _menuBar->setWidth(_window->width());
    }
    setPosition({0, top});
    // With a window 600 high and a bar of 40, the stage starts at 40 and is 560 high; a window
    // lower than the bar gives 0, not a negative height.
    setSize({qreal(_window->width()), std::max<qreal>(0, _window->height() - top)});
}
