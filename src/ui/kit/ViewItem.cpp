/*
 * Brings a control to life once it is both complete and in a window, whichever comes last.
 * `componentComplete` and `itemChange` both try `reachStageOnce`, which takes the look, then makes
 * the view, then calls `onReachedStage`. `makeView` is static and does the building for the item's
 * own view, for further views and for items of other classes.
 */
#include "ui/kit/ViewItem.h"

#include "ui/kit/StyleRegistry.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

ViewItem::ViewItem(QString kind, QUrl viewSource, QQuickItem* parent)
    : QQuickItem(parent)
    , _kind(std::move(kind))
    , _viewSource(std::move(viewSource))
{}

ViewItem::~ViewItem()
{
    // Before the item is gone, so that the view's bindings never see it half taken apart.
    delete _view;
}

void ViewItem::setStyleName(const QString& styleName)
{
    if (_styleName == styleName)
        return;
    _styleName = styleName;
    emit styleNameChanged();
}

QUrl ViewItem::moduleFile(const QString& uri, const QString& fileName)
{
    // The dots of the module's name become folders: "A.B" with "C.qml" gives
    // qrc:/qt/qml/A/B/C.qml.
    return QUrl(QString("qrc:/qt/qml/%1/%2").arg(QString(uri).replace('.', '/'), fileName));
}

void ViewItem::componentComplete()
{
    QQuickItem::componentComplete();
    reachStageOnce();
}

void ViewItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window)
        reachStageOnce();
}

void ViewItem::reachStageOnce()
{
    if (_hasReachedStage || !window() || !isComponentComplete())
        return;
    // Set before the signals and the hook below run, so that a call that comes back here from them
    // does nothing.
    _hasReachedStage = true;
    // The look comes before the view, so the view's bindings start with the final look.
    if (const auto look = StyleRegistry::instance().lookFor(_kind, _styleName)) {
        _look = *look;
        emit lookChanged();
    }
    if (!_viewSource.isEmpty() && (_view = makeView(this, _viewSource)))
        emit viewChanged();
    onReachedStage();
}

QQuickItem* ViewItem::makeChildView(const QUrl& source)
{
    // A further view stands among the item's children in the order made, above its own view.
    QQuickItem* view = makeView(this, source);
    if (view)
        view->setZ(0);
    return view;
}

QQmlEngine* ViewItem::engineOf(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (QQmlEngine* engine = qmlEngine(item))
            return engine;
    }
    return nullptr;
}

QQuickItem* ViewItem::makeView(QQuickItem* owner, const QUrl& source, QQmlContext* context)
{
    const char* name = owner->metaObject()->className();
    QQmlEngine* engine = engineOf(owner);
    if (!engine) {
        qWarning("%s has no QML engine for its view", name);
        return nullptr;
    }
    QQmlComponent component(engine, source, QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        qWarning("%s: %s", name, qPrintable(component.errorString()));
        return nullptr;
    }
    if (!context)
        context = qmlContext(owner) ? qmlContext(owner) : engine->rootContext();
    // `control` is passed with the creation, since a required property must have its value before
    // the object is complete.
    QObject* made =
        component.createWithInitialProperties({{"control", QVariant::fromValue<QObject*>(owner)}}, context);
    auto* view = qobject_cast<QQuickItem*>(made);
    if (!view) {
        qWarning("%s: %s", name, qPrintable(component.errorString()));
        delete made;
        return nullptr;
    }
    // The item deletes its view itself, so the QML garbage collector must not.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view->setParent(owner);
    // Behind the item's other children, such as the content that a callout holds.
    view->setZ(-1);
    view->setParentItem(owner);
    return view;
}
