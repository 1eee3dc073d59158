/*
 * Follows the content held by the list item, delays the storing of favourite toggles and filters
 * the presses that may start a tap. An item change leads through takeContent to the subclass's
 * onContentChange. A toggle waits in _pendingFavorite until the timer, a new content, the release
 * from the list or the destructor has it written.
 */
#include "ui/renderers/AContentRenderer.h"

#include "core/Cache.h"
#include "core/Resource.h"

#include <QMouseEvent>
#include <QTouchEvent>

AContentRenderer::AContentRenderer(QUrl viewSource, QQuickItem* parent)
    : SimpleListRenderer(std::move(viewSource), parent)
{
    connect(this, &ItemRenderer::itemChanged, this, &AContentRenderer::takeContent);
}

AContentRenderer::~AContentRenderer()
{
    writePendingFavorite();
}

QColor AContentRenderer::resourceColor(const QString& key, double alpha)
{
    QColor color = QColor::fromRgb(Resource::color(key));
    color.setAlphaF(float(alpha));
    return color;
}

void AContentRenderer::setAllowImageCreation(bool allow)
{
    if (_allowImageCreation == allow)
        return;
    _allowImageCreation = allow;
    // The picture's address is worked out with the rest of the data, so the data must be committed
    // again.
    invalidate(Part::Data);
    emit allowImageCreationChanged();
}

void AContentRenderer::takeContent()
{
    ContentPtr next = item().value<ContentPtr>();
    if (next == _content)
        return;
    // A toggle of the content shown so far is stored now rather than lost with the row.
    writePendingFavorite();
    // Replaced before the hook runs: within onContentChange, content() already gives the new
    // content, and the old one is reachable only as its argument.
    const ContentPtr previous = std::exchange(_content, std::move(next));
    onContentChange(previous);
}

QString AContentRenderer::pictureSource() const
{
    if (!_allowImageCreation || !_content || !_content->img || _content->img->isEmpty())
        return {};
    return Cache::getFileUrlByResKey(*_content->img, {.fallbackToUrl = false}).value_or(QString());
}

void AContentRenderer::toggleFavorite(bool favorite)
{
    if (!_content)
        return;
    _content->setFavorite(favorite);
    _pendingFavorite = _content;
    // Toggles at 0 and 60 ms lead to a single write, at 160 ms.
    _favoriteWriteDelay.start(FAVORITE_WRITE_DELAY, [this] { writePendingFavorite(); });
}

void AContentRenderer::writePendingFavorite()
{
    _favoriteWriteDelay.stop();
    // Emptied as it is read, so a second call writes nothing.
    if (const ContentPtr content = std::exchange(_pendingFavorite, nullptr))
        Content::update(content);
}

void AContentRenderer::onListRelease()
{
    // Dropped from the list: as when disposed, though its view may still wait for the next renderer.
    writePendingFavorite();
}

bool AContentRenderer::acceptsPressAt(QPointF scenePosition) const
{
    return SimpleListRenderer::acceptsPressAt(scenePosition) && isTapAt(scenePosition);
}

void AContentRenderer::mousePressEvent(QMouseEvent* event)
{
    if (!acceptsPressAt(event->scenePosition())) {
        event->ignore();
        return;
    }
    SimpleListRenderer::mousePressEvent(event);
}

void AContentRenderer::touchEvent(QTouchEvent* event)
{
    const QList<QEventPoint>& points = event->points();
    // Only the beginning of a touch can be refused, and only when none of its points is
    // acceptable; later events of a touch pass through.
    const bool refused = event->type() == QEvent::TouchBegin
                         && std::none_of(points.begin(), points.end(), [this](const QEventPoint& point) {
                                return acceptsPressAt(point.scenePosition());
                            });
    if (refused) {
        event->ignore();
        return;
    }
    SimpleListRenderer::touchEvent(event);
}
