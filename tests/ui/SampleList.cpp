/*
 * Draws one row of a list for the tests, each drawing hook logging its name and row to a list
 * shared by all renderers.
 */
#include "ui/SampleList.h"

#include <QQmlEngine>

SampleRenderer::SampleRenderer(QQuickItem* parent)
    : SimpleListRenderer(parent)
{
    ++made;
}

void SampleRenderer::setAllowImageCreation(bool allow)
{
    if (_allowImageCreation == allow)
        return;
    _allowImageCreation = allow;
    // Only marks the data as stale: picture() keeps its old value until commitData() runs.
    invalidate(Part::Data);
    emit allowImageCreationChanged();
}

void SampleRenderer::commitData()
{
    log("data");
    const auto record = item().value<SampleRecord>();
    _title = record.title;
    // Stays empty without a picture file or permission, so withdrawing permission drops the
    // picture at the next data pass.
    _picture =
        _allowImageCreation && !record.picture.isEmpty() ? QUrl::fromLocalFile(record.picture) : QUrl();
    emit dataDrawn();
}

void SampleRenderer::commitStyles()
{
    log("styles");
}

void SampleRenderer::commitState()
{
    log("state");
    _down = isHover() || isSelected();
    emit stateDrawn();
}

void SampleRenderer::layout()
{
    log("layout");
}

void SampleRenderer::log(const QString& pass)
{
    passes.append(QString("%1 %2").arg(pass).arg(index()));
}

void registerSampleList()
{
    qmlRegisterType<SampleRenderer>("Kestrova.Sample", 1, 0, "SampleRenderer");
    qmlRegisterUncreatableType<SampleModel>("Kestrova.Sample", 1, 0, "SampleModel", "Made by the tests");
}
