#include "ui/kit/Styled.h"

#include "ui/kit/StyleRegistry.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// Reads whether QML has finished building an item, which the item keeps to itself.
struct BuildProbe : QQuickItem
{
    static bool isBuilt(const QQuickItem* item) { return (item->*&BuildProbe::isComponentComplete)(); }
};

} // namespace

Styled::Styled(QObject* control)
    : QObject(control)
    , _item(qobject_cast<QQuickItem*>(control))
{
    if (!_item)
        return;
    connect(_item, &QQuickItem::windowChanged, this, &Styled::styleIfOnStage);
    // A control still being built from QML gets its style name later in the same build, so it is styled
    // when the build completes; one made otherwise is complete already.
    if (BuildProbe::isBuilt(_item)) {
        _isComplete = true;
        styleIfOnStage();
        return;
    }
    connect(qmlAttachedPropertiesObject<QQmlComponent>(control), SIGNAL(completed()), this, SLOT(complete()));
}

Styled* Styled::qmlAttachedProperties(QObject* control)
{
    return new Styled(control);
}

void Styled::setKind(const QString& kind)
{
    if (_kind == kind)
        return;
    _kind = kind;
    emit kindChanged();
}

void Styled::setStyleName(const QString& styleName)
{
    if (_styleName == styleName)
        return;
    _styleName = styleName;
    emit styleNameChanged();
}

void Styled::complete()
{
    _isComplete = true;
    styleIfOnStage();
}

void Styled::styleIfOnStage()
{
    if (_isStyled || !_isComplete || !_item || !_item->window())
        return;
    _isStyled = true;
    if (const auto look = StyleRegistry::instance().lookFor(_kind, _styleName))
        _look = *look;
    emit lookChanged();
}
