/*
 * Turns an image address into a finished picture. requestImage() hands the id to make(), which
 * looks among the kept pictures and otherwise loads from the atlas or a file, scales, converts and
 * tints. address() and fileAddress() write the ids that make() takes apart, so their format must
 * change together. The scale and the kept pictures are shared by all providers and guarded by one
 * mutex, as Qt may ask for images from other threads.
 */
#include "ui/theme/ThemeImages.h"

#include "core/Assets.h"
#include "core/Environment.h"
#include "platform/Trace.h"
#include "ui/kit/ViewItem.h"

#include <QMutexLocker>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrlQuery>

#include <cmath>

namespace {

// The keys of `made` hold the id and the requested size but not the scale, so a change of scale
// must empty it. `missing` holds the atlas names already traced, and clearCache() leaves it alone.
struct Shared
{
    QMutex mutex;
    double scale = 1;
    QHash<QString, QImage> made;
    QSet<QString> missing;
};

Shared& shared()
{
    static Shared theShared;
    return theShared;
}

// Enough for every skin and icon of a few screens at a few sizes; photos are not kept.
constexpr qsizetype MAX_KEPT = 600;

// A side of zero or less counts as not asked for. A 100 by 50 picture asked for at width 40
// becomes 40 by 20; with neither side asked for, at scale 1.5, it becomes 150 by 75. The minimum
// of 1 keeps a thin line from rounding away. The natural size must not be empty, since it is
// divided by.
QSize scaledSize(const QSize& natural, const QSize& requested, double scale)
{
    // Both sides given are taken as they are, even if that distorts the picture.
    if (requested.width() > 0 && requested.height() > 0)
        return requested;
    if (requested.width() > 0)
        return {requested.width(), std::max(1, int(std::lround(double(natural.height()) * requested.width()
                                                               / natural.width())))};
    if (requested.height() > 0)
        return {
            std::max(1, int(std::lround(double(natural.width()) * requested.height() / natural.height()))),
            requested.height()};
    return {std::max(1, int(std::lround(natural.width() * scale))),
            std::max(1, int(std::lround(natural.height() * scale)))};
}

} // namespace

ThemeImages::ThemeImages()
    : QQuickImageProvider(QQmlImageProviderBase::Image)
{}

// The engine owns the provider once it is added, so nothing here deletes it.
void ThemeImages::install(QQmlEngine& engine)
{
    if (!engine.imageProvider(PROVIDER_ID))
        engine.addImageProvider(PROVIDER_ID, new ThemeImages);
}

void ThemeImages::installFor(const QQuickItem* item)
{
    if (QQmlEngine* engine = ViewItem::engineOf(item))
        install(*engine);
}

QString ThemeImages::address(const QString& textureName, const std::optional<QColor>& tint)
{
    QString url = QString("image://%1/%2").arg(PROVIDER_ID, textureName);
    // The leading '#' is cut off because it would start a fragment in an address; make() puts it
    // back.
    if (tint)
        url += "?tint=" + tint->name(QColor::HexRgb).mid(1);
    return url;
}

QString ThemeImages::fileAddress(const QString& path, const QColor& tint)
{
    // The path is encoded so that '&' or '#' in a file name cannot end the query item: "/a b.png"
    // becomes "%2Fa%20b.png". All values go into one arg() call, since a further call would take
    // "%20" for a place marker.
    return QString("image://%1/%2?tint=%3&path=%4")
        .arg(PROVIDER_ID, FILE_NAME, tint.name(QColor::HexRgb).mid(1),
             QString::fromLatin1(QUrl::toPercentEncoding(path)));
}

QSizeF ThemeImages::shownSize(const QString& textureName)
{
    const std::optional<AtlasTexture> texture = Assets::instance()->getTexture(textureName);
    if (!texture)
        return {};
    // Not rounded, while scaledSize() gives whole pixels: 25 at 1.5 is 37.5 here and 38 there.
    return QSizeF(texture->frame.size()) * Environment::dpiScale();
}

void ThemeImages::setScale(double scale)
{
    QMutexLocker lock(&shared().mutex);
    if (shared().scale != scale)
        shared().made.clear();
    shared().scale = scale;
}

double ThemeImages::scale()
{
    QMutexLocker lock(&shared().mutex);
    return shared().scale;
}

void ThemeImages::clearCache()
{
    QMutexLocker lock(&shared().mutex);
    shared().made.clear();
}

QImage ThemeImages::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image = make(id, requestedSize);
    // Nothing to show is a transparent pixel, so that the scene shows nothing and warns of nothing.
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    if (size)
        *size = image.size();
    return image;
}

QImage ThemeImages::make(const QString& id, const QSize& requestedSize)
{
    const QString key =
        id + '@' + QString::number(requestedSize.width()) + 'x' + QString::number(requestedSize.height());
    double scale = 1;
    {
        // Held for the lookup only. The mutex is not recursive and is locked again below, and
        // loading and scaling would keep other threads waiting. Two threads may thus make the same
        // picture at once; the later one replaces the earlier.
        QMutexLocker lock(&shared().mutex);
        if (const auto found = shared().made.constFind(key); found != shared().made.cend())
            return *found;
        scale = shared().scale;
    }

    const qsizetype mark = id.indexOf('?');
    const QString name = mark < 0 ? id : id.left(mark);
    const QUrlQuery query(mark < 0 ? QString() : id.mid(mark + 1));
    const QString tintText = query.queryItemValue("tint");
    const std::optional<QColor> tint =
        tintText.isEmpty() ? std::nullopt : std::optional(QColor('#' + tintText));

    QImage natural;
    bool isFile = name == FILE_NAME;
    if (isFile) {
        const QString path = query.queryItemValue("path", QUrl::FullyDecoded);
        if (!natural.load(path)) {
            trace("Cannot read the picture " + path);
            return {};
        }
        // A photo is drawn at its own size unless asked for another.
        scale = 1;
    } else {
        const auto texture = Assets::instance()->getTexture(name);
        if (!texture) {
            QMutexLocker lock(&shared().mutex);
            if (!shared().missing.contains(name)) {
                shared().missing.insert(name);
                trace("The atlas has no texture " + name);
            }
            return {};
        }
        natural = Assets::instance()->textureImage(*texture);
    }
    // Also keeps an empty size out of the divisions in scaledSize().
    if (natural.isNull())
        return {};

    const QSize target = scaledSize(natural.size(), requestedSize, scale);
    QImage image = target == natural.size()
                       ? natural
                       : natural.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // tinted() reads and writes pixels as 32-bit QRgb, so this must come before it.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (tint)
        image = tinted(std::move(image), *tint);

    if (!isFile) {
        QMutexLocker lock(&shared().mutex);
        // When full, everything is dropped and made again as needed, with no record of which
        // pictures are old.
        if (shared().made.size() >= MAX_KEPT)
            shared().made.clear();
        shared().made.insert(key, image);
    }
    return image;
}

// A channel of 200 under a tint channel of 128 becomes 100. As no channel grows, premultiplied
// colours stay within their alpha. scanLine() detaches a shared image, so the source picture is
// not changed.
QImage ThemeImages::tinted(QImage image, const QColor& tint)
{
    // Each colour channel times the tint's: white becomes the tint, and the picture's shape and shading stay.
    const int r = tint.red();
    const int g = tint.green();
    const int b = tint.blue();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] =
                qRgba(qRed(pixel) * r / 255, qGreen(pixel) * g / 255, qBlue(pixel) * b / 255, qAlpha(pixel));
        }
    }
    return image;
}
