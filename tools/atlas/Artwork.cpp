/*
 * Draws textures from JSON entries by painting SVG layers over one another. For each image, draw
 * prepares a transparent canvas and drawLayers works through the entry's layers: layerArea places
 * a layer, layerSvg loads its drawing or icon, and Qt's SVG renderer paints it. Colours come from
 * a Palette read from JSON, and fill puts sizes, values and colours into the templates. Unreadable
 * files, unknown names and invalid drawings throw Error, which nothing here catches, so one bad
 * layer ends the whole entry.
 */
#include "Artwork.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cmath>

namespace Artwork {

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("cannot read " + path.toStdString());
    return file.readAll();
}

QString findDrawing(const Sources& sources, const QString& file)
{
    // The first folder that has the file wins, so the order of artworkFolders lets one folder
    // override another.
    for (const QString& folder : sources.artworkFolders) {
        QString path = QDir(folder).filePath(file);
        if (QFile::exists(path))
            return path;
    }
    throw Error("no drawing " + file.toStdString() + " in "
                + sources.artworkFolders.join(", ").toStdString());
}

/// A layer's values as text; numbers keep their shortest form, so that "0.5" stays "0.5".
QHash<QString, QString> layerValues(const QJsonObject& layer, QSizeF size)
{
    QHash<QString, QString> values;
    values["w"] = QString::number(size.width());
    values["h"] = QString::number(size.height());
    // Read after w and h are set, so a layer's own "w" or "h" replaces the measured size. A var
    // that is neither number nor text becomes empty text.
    const QJsonObject vars = layer["vars"].toObject();
    for (auto it = vars.begin(); it != vars.end(); ++it)
        values[it.key()] = it->isDouble() ? QString::number(it->toDouble()) : it->toString();
    return values;
}

QRectF layerArea(const QJsonObject& layer, QSize size)
{
    QRectF area(QPointF(0, 0), QSizeF(size));
    // A rect gives x, y, width and height and makes any inset irrelevant. Otherwise the layer
    // covers the texture less the inset on each side: 100 by 60 with an inset of 5 leaves 90 by 50
    // at (5, 5). Without either it covers everything.
    if (layer.contains("rect")) {
        const QJsonArray rect = layer["rect"].toArray();
        return QRectF(rect[0].toDouble(), rect[1].toDouble(), rect[2].toDouble(), rect[3].toDouble());
    }
    const double inset = layer["inset"].toDouble();
    return area.adjusted(inset, inset, -inset, -inset);
}

QByteArray layerSvg(const QJsonObject& layer, QSizeF size, const Sources& sources)
{
    if (layer.contains("svg")) {
        const QString path = findDrawing(sources, layer["svg"].toString());
        // The size is that of the layer's area, so {{w}} in an inset layer is the inset width and
        // not the texture's.
        return fill(QString::fromUtf8(readFile(path)), layerValues(layer, size), sources.palette).toUtf8();
    }
    if (layer.contains("icon")) {
        // The icon set draws in the text colour; we give it the palette's colour instead.
        const QString path = QDir(sources.iconFolder).filePath(layer["icon"].toString() + ".svg");
        // An icon layer has to name a colour of the palette; an unknown role throws.
        const QColor color = sources.palette.color(layer["color"].toString());
        return QString::fromUtf8(readFile(path)).replace("currentColor", color.name(QColor::HexRgb)).toUtf8();
    }
    throw Error("a layer names neither a drawing nor an icon");
}

void drawLayers(QPainter& painter, const QJsonObject& entry, QSize size, const Sources& sources)
{
    // The order in the JSON is the painting order: later layers cover earlier ones.
    for (const QJsonValue value : entry["layers"].toArray()) {
        const QJsonObject layer = value.toObject();
        const QRectF area = layerArea(layer, size);
        QSvgRenderer renderer(layerSvg(layer, area.size(), sources));
        if (!renderer.isValid())
            throw Error("a layer of " + entry["name"].toString().toStdString() + " is no valid SVG");
        // Keeps the opacity to this layer. A rotation set by draw lies outside the pair and so
        // applies to all the layers.
        painter.save();
        painter.setOpacity(layer["opacity"].toDouble(1));
        renderer.render(&painter, area);
        painter.restore();
    }
}

} // namespace

Palette Palette::read(const QString& path)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path), &error);
    if (!document.isObject())
        throw Error(path.toStdString() + ": " + error.errorString().toStdString());
    Palette palette;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QColor color = QColor::fromString(it->toString());
        // One bad entry rejects the whole palette, so a finished Palette holds only valid colours.
        if (!color.isValid())
            throw Error(path.toStdString() + ": " + it.key().toStdString() + " is no colour");
        palette.colors[it.key()] = color;
    }
    return palette;
}

QColor Palette::color(const QString& role) const
{
    // A misspelt role is reported by name here instead of being drawn in some default colour.
    if (!colors.contains(role))
        throw Error("the palette has no colour " + role.toStdString());
    return colors[role];
}

// Copies the template and replaces each {{...}} with a single term or the result of one operation
// on two terms. With w at 120, {{ w }} becomes 120 and {{w/2}} becomes 60. Longer sums such as
// {{w/2+1}} do not match the binary pattern; they are looked up whole as a name and throw if
// nothing has it.
QString fill(const QString& svgTemplate, const QHash<QString, QString>& values, const Palette& palette)
{
    static const QRegularExpression placeholder(R"(\{\{\s*([^}]*?)\s*\}\})");
    static const QRegularExpression binary(R"(^([\w.]+)\s*([-+*/])\s*([\w.]+)$)");

    // Looks among the layer's values first, then in the palette, then takes a literal number as
    // written. A layer can therefore override a palette colour of the same name.
    const auto term = [&](const QString& name) -> QString {
        if (values.contains(name)) {
            const QString value = values[name];
            // A value may itself name a colour of the palette.
            return palette.contains(value) ? palette.color(value).name(QColor::HexRgb) : value;
        }
        if (palette.contains(name))
            return palette.color(name).name(QColor::HexRgb);
        bool isNumber = false;
        name.toDouble(&isNumber);
        if (isNumber)
            return name;
        throw Error("nothing fills {{" + name.toStdString() + "}}");
    };
    // Operands go through term as well, so they may be names; one that resolves to a colour
    // throws.
    const auto number = [&](const QString& name) {
        bool ok = false;
        const double value = term(name).toDouble(&ok);
        if (!ok)
            throw Error("{{" + name.toStdString() + "}} is no number");
        return value;
    };

    QString result;
    qsizetype done = 0;
    for (auto it = placeholder.globalMatch(svgTemplate); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += svgTemplate.mid(done, match.capturedStart() - done);
        const QString expression = match.captured(1);
        if (const QRegularExpressionMatch parts = binary.match(expression); parts.hasMatch()) {
            const double a = number(parts.captured(1));
            const double b = number(parts.captured(3));
            const QChar op = parts.captured(2)[0];
            const double value = op == '+' ? a + b : op == '-' ? a - b : op == '*' ? a * b : a / b;
            // Written with QString's default of six significant digits: 10/3 gives 3.33333.
            result += QString::number(value);
        } else {
            result += term(expression);
        }
        // Marks the end of what has been copied. The next round starts its plain text here, and
        // the return adds the rest, so a template without placeholders comes back unchanged.
        done = match.capturedEnd();
    }
    return result + svgTemplate.mid(done);
}

QList<Texture> draw(const QJsonObject& entry, const Sources& sources)
{
    const QString name = entry["name"].toString();
    const QJsonArray dimensions = entry["size"].toArray();
    const QSize size(dimensions[0].toInt(), dimensions[1].toInt());
    // A missing size reads as 0 by 0, which counts as empty and is caught here before an image is
    // made.
    if (name.isEmpty() || size.isEmpty())
        throw Error("a texture needs a name and a size");

    // Without "frames" there is one upright image under the plain name. Even a count of 1 takes
    // the numbered form.
    const int frames = entry["frames"].toInt(0);
    QList<Texture> textures;
    for (int frame = 0; frame < std::max(frames, 1); ++frame) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, and the layers need not cover them all.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                               | QPainter::TextAntialiasing);
        if (frames > 0) {
            // Turns the picture about its centre: the origin moves there, the rotation follows,
            // and the origin moves back. Frame 2 of 8 is turned by 90 degrees.
            painter.translate(size.width() / 2.0, size.height() / 2.0);
            painter.rotate(360.0 * frame / frames);
            painter.translate(-size.width() / 2.0, -size.height() / 2.0);
        }
        drawLayers(painter, entry, size, sources);
        // The painter has to let go of the image before it is moved into the list.
        painter.end();
        // Frame numbers are padded to two digits: frame 3 of "spinner" is named "spinner_03".
        textures.append(
            {frames > 0 ? QString("%1_%2").arg(name).arg(frame, 2, 10, QChar('0')) : name, std::move(image)});
    }
    return textures;
}

} // namespace Artwork
