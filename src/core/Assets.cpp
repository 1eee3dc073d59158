/*
 * Loads the texture atlas, its map and the default data in three steps, and answers lookups from
 * them afterwards. `load` starts the atlas decoding on another thread, then `loadStep` reads one
 * file per call and schedules itself until the last step collects the decoded image. Pictures are
 * cut out of the atlas on demand, with the regions and frames that `parseTextureMap` read.
 */
#include "core/Assets.h"

#include "platform/Clock.h"
#include "platform/Trace.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QTransform>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The number of steps in `loadStep`, whose `default` branch is the last one; a further file needs
// its own case before it and a higher count here.
constexpr int FILE_COUNT = 3;

std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly)) {
        trace(QString("Cannot read the asset %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

Assets* Assets::instance()
{
    static auto* assets = new Assets;
    return assets;
}

void Assets::load(const QString& folder, const std::function<void(double)>& progress)
{
    prefetchAtlas(folder);
    loadStep(folder, 0, progress);
}

void Assets::prefetchAtlas(const QString& folder)
{
    if (_prefetchedAtlas.valid() && _prefetchedFolder == folder)
        return;
    _prefetchedFolder = folder;
    // Replacing an uncollected future of another folder blocks here until that decode has ended,
    // as futures from std::async do.
    _prefetchedAtlas =
        std::async(std::launch::async, [path = QDir(folder).filePath(ATLAS_IMAGE)] { return QImage(path); });
}

void Assets::loadStep(const QString& folder, int step, const std::function<void(double)>& progress)
{
    const QDir dir(folder);
    // The atlas comes last, so that its decoding goes on while the other two are read.
    switch (step) {
    case 0:
        if (const auto xml = readAll(dir.filePath(ATLAS_MAP)))
            _textures = parseTextureMap(*xml);
        break;
    case 1:
        if (const auto json = readAll(dir.filePath(DEFAULT_DATA))) {
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(*json, &error);
            if (error.error == QJsonParseError::NoError)
                _objects.insert(DEFAULT_DATA_NAME, document.toVariant());
            else
                trace(QString("Cannot parse the asset %1: %2").arg(DEFAULT_DATA, error.errorString()));
        }
        break;
    default:
        prefetchAtlas(folder);
        // Waits if the decoding is not done. The get() also empties the future, so a later load
        // decodes the image again.
        _atlas = _prefetchedAtlas.get();
        if (_atlas.isNull())
            trace(QString("Cannot read the asset %1").arg(dir.filePath(ATLAS_IMAGE)));
        break;
    }
    const int done = step + 1;
    if (done == FILE_COUNT) {
        // Set before the callback and the signal, so that both find isLoaded() true.
        _loaded = true;
        if (progress)
            progress(1);
        emit loaded();
        return;
    }
    if (progress)
        progress(double(done) / FILE_COUNT);
    Clock::instance()->callLater(0ms, this,
                                 [this, folder, done, progress] { loadStep(folder, done, progress); });
}

std::optional<AtlasTexture> Assets::getTexture(const QString& name) const
{
    const auto found = _textures.constFind(name);
    return found == _textures.cend() ? std::nullopt : std::optional(*found);
}

QList<AtlasTexture> Assets::getTextures(const QString& prefix) const
{
    QList<AtlasTexture> found;
    for (const AtlasTexture& texture : _textures) {
        if (texture.name.startsWith(prefix))
            found.append(texture);
    }
    std::ranges::sort(found, {}, &AtlasTexture::name);
    return found;
}

QImage Assets::textureImage(const AtlasTexture& texture) const
{
    QImage picture = _atlas.copy(texture.region);
    // Undoes the clockwise quarter turn with which the atlas stores the picture.
    if (texture.rotated)
        picture = picture.transformed(QTransform().rotate(-90));
    if (texture.frame.topLeft().isNull() && texture.frame.size() == picture.size())
        return picture;
    QImage framed(texture.frame.size(), QImage::Format_ARGB32_Premultiplied);
    framed.fill(Qt::transparent);
    QPainter painter(&framed);
    // The frame's offset is negative where a border was cut. A 40 x 20 picture with the frame (-3,
    // -5, 50, 30) is drawn at (3, 5) on a 50 x 30 canvas, leaving 7 clear on the right and 5
    // below.
    painter.drawImage(-texture.frame.topLeft(), picture);
    return framed;
}

QVariant Assets::getObject(const QString& name) const
{
    return _objects.value(name);
}

QHash<QString, AtlasTexture> Assets::parseTextureMap(const QByteArray& xml)
{
    QHash<QString, AtlasTexture> textures;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("SubTexture"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        // A missing attribute counts as 0, and a fraction is cut off: "12.7" gives 12.
        const auto number = [&](const char* key) { return int(attributes.value(key).toDouble()); };
        AtlasTexture texture;
        texture.name = attributes.value("name").toString();
        texture.region = QRect(number("x"), number("y"), number("width"), number("height"));
        texture.rotated = attributes.value("rotated") == QLatin1String("true");
        // The region is measured as stored, the frame upright: a turned region of 20 x 40 gives a
        // frame of 40 x 20.
        const QSize size = texture.rotated ? texture.region.size().transposed() : texture.region.size();
        texture.frame =
            attributes.hasAttribute("frameWidth")
                ? QRect(number("frameX"), number("frameY"), number("frameWidth"), number("frameHeight"))
                : QRect(QPoint(), size);
        // For a name that comes twice, the later picture wins.
        if (!texture.name.isEmpty() && !texture.region.isEmpty())
            textures.insert(texture.name, texture);
    }
    // What was read before the damage is still returned.
    if (reader.hasError())
        trace("The texture map is damaged: " + reader.errorString());
    return textures;
}
