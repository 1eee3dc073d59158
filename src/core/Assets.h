#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QVariant>

#include <functional>
#include <future>
#include <optional>

/// One picture of the edition's texture atlas: where it lies in the atlas image, and, for a picture whose
/// transparent border was trimmed away, the frame that it stands in.
struct AtlasTexture
{
    QString name;
    QRect region;
    /// Relative to the region's top left; the region's own size when nothing was trimmed.
    QRect frame;
    /// Stored turned by a quarter clockwise.
    bool rotated = false;
};

/// The edition's files that the app loads once at start-up and keeps for the run: the texture atlas
/// (theme.png with its map theme.xml) and the default data (default_data.json), whose "resources" hold
/// the default resource records. Each is named by its file name without the extension.
class Assets : public QObject
{
    Q_OBJECT

public:
    static constexpr auto ATLAS_IMAGE = "theme.png";
    static constexpr auto ATLAS_MAP = "theme.xml";
    static constexpr auto DEFAULT_DATA = "default_data.json";
    static constexpr auto DEFAULT_DATA_NAME = "default_data";

    static Assets* instance();

    /// Loads the three files of `folder`, the edition's asset folder, one per turn of the event loop.
    /// `progress` gets the share loaded so far, from 0 to 1, and 1 exactly once, at the end. A file that
    /// is missing or cannot be read is traced and left out.
    void load(const QString& folder, const std::function<void(double progress)>& progress);
    /// Starts decoding the atlas image of `folder` on a thread of its own, the longest part of the load,
    /// so that it runs while the app builds its stage; `load` of that folder then takes it.
    void prefetchAtlas(const QString& folder);

    bool isLoaded() const { return _loaded; }

    /// The atlas picture of that name, or none.
    std::optional<AtlasTexture> getTexture(const QString& name) const;
    /// Every atlas picture whose name begins with `prefix`, in name order.
    QList<AtlasTexture> getTextures(const QString& prefix) const;
    /// The atlas image; null until it is loaded.
    const QImage& atlas() const { return _atlas; }
    /// The picture of `texture`, cut out of the atlas and put into its frame.
    QImage textureImage(const AtlasTexture& texture) const;

    /// A parsed JSON file by name; none when it is not loaded.
    QVariant getObject(const QString& name) const;

    /// Reads a texture map; pictures without a name or a size are left out.
    static QHash<QString, AtlasTexture> parseTextureMap(const QByteArray& xml);

signals:
    void loaded();

private:
    Assets() = default;

    void loadStep(const QString& folder, int step, const std::function<void(double)>& progress);

    QString _prefetchedFolder;
    std::future<QImage> _prefetchedAtlas;
    QImage _atlas;
    QHash<QString, AtlasTexture> _textures;
    QHash<QString, QVariant> _objects;
    bool _loaded = false;
};
