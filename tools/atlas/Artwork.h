#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <stdexcept>

/// Draws the textures of an edition's atlas from its artwork: our own SVG drawings, coloured from the
/// edition's palette, and icon shapes taken from the installed icon set.
namespace Artwork {

/// A texture that cannot be drawn, with the reason.
struct Error : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// The edition's named colours, read from a JSON object of names and "#rrggbb" values.
class Palette
{
public:
    static Palette read(const QString& path);
    bool contains(const QString& role) const { return colors.contains(role); }
    QColor color(const QString& role) const;

private:
    QHash<QString, QColor> colors;
};

/// Where drawings and icons are found. Drawings are looked up in `artworkFolders` in order, so that an
/// edition's own drawing stands in for a shared one of the same name.
struct Sources
{
    QStringList artworkFolders;
    QString iconFolder;
    Palette palette;
};

/// One picture of the atlas, under the name by which the app asks for it.
struct Texture
{
    QString name;
    QImage image;
};

/// Replaces every "{{expression}}" of an SVG template. An expression is a name, or two names or numbers
/// joined by one of + - * /; a name is one of `values`, or a colour of the palette.
QString fill(const QString& svgTemplate, const QHash<QString, QString>& values, const Palette& palette);

/// Draws one entry of the texture list: {"name", "size": [w, h], "layers": [...], "frames": n}. An entry with
/// frames gives n textures, named "name_00" and on, each turned a further 360 / n degrees.
QList<Texture> draw(const QJsonObject& entry, const Sources& sources);

} // namespace Artwork
