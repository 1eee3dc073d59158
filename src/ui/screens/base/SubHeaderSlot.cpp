/*
 * Holds one factory for the whole process; a later setFactory replaces the earlier one.
 */
#include "ui/screens/base/SubHeaderSlot.h"

#include <QQuickItem>

namespace {

SubHeaderSlot::Factory& installed()
{
    // Built on the first call, so it exists whenever setFactory runs.
    static SubHeaderSlot::Factory factory;
    return factory;
}

} // namespace

void SubHeaderSlot::setFactory(Factory factory)
{
    installed() = std::move(factory);
}

QQuickItem* SubHeaderSlot::make(const QString& context, QQuickItem* parent)
{
    if (!installed())
        return nullptr;
    QQuickItem* bar = installed()(context);
    if (bar) {
        bar->setParent(parent);
        bar->setParentItem(parent);
    }
    return bar;
}
