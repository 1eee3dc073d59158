#include "ui/theme/FittedImageLoader.h"

#include "ui/theme/Pictures.h"
#include "ui/theme/ThemeImages.h"

#include <QHash>

#include <cmath>

namespace {

// The states of a Qt Quick image.
constexpr int IMAGE_READY = 1;
constexpr int IMAGE_ERROR = 3;

/// The scene keeps a picture that could not be had as an empty one, under its address: a source that
/// failed is asked for under a new address the next time it is shown, so that it may come then. Only
/// the app's thread reads it.
QHash<QString, int>& failedAttempts()
{
    static QHash<QString, int> attempts;
    return attempts;
}

} // namespace

FittedImageLoader::FittedImageLoader(QQuickItem* parent)
    : ViewItem("FittedImageLoader", moduleFile("Kestrova.Theme", "FittedImageLoaderView.qml"), parent)
{
    // A covering picture reaches past the box; a fitted one lies inside it.
    setClip(_seamless);
    measure();
}

void FittedImageLoader::setSource(const QString& source)
{
    if (_source == source)
        return;
    _source = source;
    _isLoaded = false;
    emit sourceChanged();
    emit shownSourceChanged();
    emit loadedChanged();
}

void FittedImageLoader::setSeamless(bool seamless)
{
    if (_seamless == seamless)
        return;
    _seamless = seamless;
    setClip(seamless);
    relayout();
    emit seamlessChanged();
}

void FittedImageLoader::setExplicitRatio(double ratio)
{
    if (_explicitRatio == ratio || (std::isnan(_explicitRatio) && std::isnan(ratio)))
        return;
    _explicitRatio = ratio;
    measure();
    emit explicitRatioChanged();
}

void FittedImageLoader::setColor(const QColor& color)
{
    if (_color == color)
        return;
    _color = color;
    emit colorChanged();
    emit shownSourceChanged();
}

QString FittedImageLoader::shownSource() const
{
    if (_source.isEmpty())
        return _source;
    if (_color == QColor(Qt::white)) {
        if (Pictures::serves(_source))
            return Pictures::address(_source, failedAttempts().value(_source));
        return _source;
    }
    const QString theme = QString("image://%1/").arg(ThemeImages::PROVIDER_ID);
    if (_source.startsWith(theme) && !_source.contains('?'))
        return ThemeImages::address(_source.mid(theme.size()), _color);
    const QUrl url(_source);
    if (url.isLocalFile() || url.isRelative())
        return ThemeImages::fileAddress(url.isLocalFile() ? url.toLocalFile() : _source, _color);
    return _source;
}

QRectF FittedImageLoader::fit(QSizeF picture, QSizeF box, bool seamless)
{
    if (picture.isEmpty())
        return {};
    // Take the box's width, the height following; cover mode needs at least the box's height, fit mode
    // at most.
    QSizeF size(box.width(), box.width() * picture.height() / picture.width());
    if ((seamless && size.height() < box.height()) || (!seamless && size.height() > box.height()))
        size = {box.height() * picture.width() / picture.height(), box.height()};
    const QPointF start((size.width() - box.width()) / 2, (size.height() - box.height()) / 2);
    return {-start, size};
}

void FittedImageLoader::attachLoader(QQuickItem* loader)
{
    if (_loader == loader)
        return;
    _loader = loader;
    emit loaderChanged();
}

void FittedImageLoader::loaderStatusChanged(int status, double pictureWidth, double pictureHeight)
{
    // A picture of no size is one that could not be had.
    if (status == IMAGE_READY && (pictureWidth <= 0 || pictureHeight <= 0)) {
        if (Pictures::serves(_source))
            ++failedAttempts()[_source];
        emit error();
    } else if (status == IMAGE_READY) {
        _picture = {pictureWidth, pictureHeight};
        _isLoaded = true;
        measure();
        relayout();
        emit loadedChanged();
        emit complete();
    } else if (status == IMAGE_ERROR) {
        emit error();
    }
}

void FittedImageLoader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    ViewItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        relayout();
}

void FittedImageLoader::componentComplete()
{
    // Before the view is made: its picture asks the provider at once.
    Pictures::installFor(this);
    ViewItem::componentComplete();
}

void FittedImageLoader::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange && data.window)
        Pictures::installFor(this);
    ViewItem::itemChange(change, data);
}

void FittedImageLoader::measure()
{
    const double width = _picture.width() > 0 ? _picture.width() : MINIMUM_SIZE;
    double height = _picture.height() > 0 ? _picture.height() : MINIMUM_SIZE;
    if (!std::isnan(_explicitRatio) && _explicitRatio > 0)
        height = width / _explicitRatio;
    setImplicitSize(width, height);
}

void FittedImageLoader::relayout()
{
    const QRectF rect = fit(_picture, size(), _seamless);
    if (rect == _loaderRect)
        return;
    _loaderRect = rect;
    emit loaderRectChanged();
}
