/*
 * Fills a list model with numbered names and turns a long press on a row into a drag, leaving the
 * press to the base renderer if no drag starts.
 */
#include "ui/TestRenderer.h"

#include "ui/kit/DragManager.h"

#include <QQmlEngine>

RowModel::RowModel(int rows)
{
    QList<QString> names;
    for (int row = 0; row < rows; ++row)
        names.append(QString("Row %1").arg(row));
    setItems(names);
}

TestRenderer::TestRenderer(QQuickItem* parent)
    : ItemRenderer(parent)
{
    ++made;
}

void TestRenderer::onLongPress()
{
    const auto at = pressScenePosition();
    auto* view = new QQuickItem;
    view->setSize({40, 40});
    if (at && DragManager::instance()->startDrag(this, DragData("slide", item()), view, *at)) {
        cancelPress();
        return;
    }
    // No drag began, and the view has no parent to delete it.
    delete view;
    ItemRenderer::onLongPress();
}

void registerTestTypes()
{
    qmlRegisterType<TestRenderer>("Kestrova.Test", 1, 0, "TestRenderer");
    qmlRegisterUncreatableType<RowModel>("Kestrova.Test", 1, 0, "RowModel", "Made by the tests");
}
