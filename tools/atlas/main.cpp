// Draws an edition's texture atlas at build time: every texture of the texture list, drawn at the scale of
// the design pixels (the largest scale at which the theme draws them), packed into "theme.png", with
// "theme.xml" naming each texture's region:
//
//     <TextureAtlas imagePath="theme.png">
//         <SubTexture name="dialog_border" x="0" y="0" width="64" height="64"/>
//     </TextureAtlas>
//
//     kestrova-atlas --textures FILE --palette FILE --artwork DIR [--artwork DIR...] --icons DIR [--fonts
//     DIR]
//                    --out DIR

#include "Artwork.h"
#include "Packer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

/// Transparent space around each picture, of which the first pixel repeats the picture's edge, so that a
/// stretched or smoothed texture never takes colour from its neighbour.
constexpr int PADDING = 2;

// Ends the program with status 1, so callers need no return or fallback after it. It does not
// throw, so the catch block in `main` plays no part here.
[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "kestrova-atlas: %s\n", qPrintable(message));
    std::exit(1);
}

QJsonArray readTextureList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
        fail(path + ": " + error.errorString());
    return document.object()["textures"].toArray();
}

// Copies the outermost pixels of `region` one pixel outwards, so the region needs at least one
// pixel of the atlas around it on each side. The columns run one row further at both ends to fill
// the corners from the rows written just before: for a region starting at (2, 2), pixel (1, 1)
// comes from (2, 1), which came from (2, 2).
void extrudeEdges(QImage& atlas, const QRect& region)
{
    const auto copy = [&](int fromX, int fromY, int toX, int toY) {
        atlas.setPixel(toX, toY, atlas.pixel(fromX, fromY));
    };
    for (int x = region.left(); x <= region.right(); ++x) {
        copy(x, region.top(), x, region.top() - 1);
        copy(x, region.bottom(), x, region.bottom() + 1);
    }
    for (int y = region.top() - 1; y <= region.bottom() + 1; ++y) {
        copy(region.left(), y, region.left() - 1, y);
        copy(region.right(), y, region.right() + 1, y);
    }
}

// QSaveFile writes to a temporary file and puts it in place on commit. When `write` returns false,
// commit is not reached and a file already at `path` keeps its content.
void writeFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit())
        fail("cannot write " + path);
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawing text and pictures needs the GUI library, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while this object is built, so the variable has to be set before it.
    // The font database also needs the object to exist.
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Draws an edition's texture atlas.");
    parser.addHelpOption();
    parser.addOptions({
        {"textures", "The list of textures to draw.", "FILE"},
        {"palette", "The edition's colours.", "FILE"},
        {"artwork", "A folder of drawings; the first that holds a drawing gives it.", "DIR"},
        {"icons", "The folder of the installed icon shapes.", "DIR"},
        {"fonts", "A folder of fonts that drawings may name.", "DIR"},
        {"out", "Where theme.png and theme.xml go.", "DIR"},
    });
    parser.process(app);
    for (const char* required : {"textures", "palette", "artwork", "icons", "out"})
        if (!parser.isSet(required))
            fail(QString("--%1 is missing").arg(required));

    // Fonts are registered before any drawing is made, so that text can find them by name. This
    // option alone may be left out.
    if (parser.isSet("fonts"))
        for (const QFileInfo& font : QDir(parser.value("fonts")).entryInfoList({"*.ttf"}, QDir::Files))
            if (QFontDatabase::addApplicationFont(font.absoluteFilePath()) < 0)
                fail("cannot load the font " + font.absoluteFilePath());

    QList<Artwork::Texture> textures;
    try {
        const Artwork::Sources sources{parser.values("artwork"), parser.value("icons"),
                                       Artwork::Palette::read(parser.value("palette"))};
        for (const QJsonValue entry : readTextureList(parser.value("textures")))
            textures.append(Artwork::draw(entry.toObject(), sources));
    } catch (const Artwork::Error& error) {
        fail(error.what());
    }
    // Sorting puts equal names side by side for the check below. It also makes the layout
    // independent of the order of the texture list, since `pack` keeps pictures of equal rank in
    // the order given.
    std::sort(textures.begin(), textures.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (qsizetype i = 1; i < textures.size(); ++i)
        if (textures[i].name == textures[i - 1].name)
            fail("two textures are named " + textures[i].name);

    // From here on one index links `textures`, `sizes`, `packing.places` and `regions`, so none of
    // them may be reordered alone. A 64 by 64 picture asks for 68 by 68.
    QList<QSize> sizes;
    for (const Artwork::Texture& texture : textures)
        sizes.append(texture.image.size() + QSize(2 * PADDING, 2 * PADDING));
    const Packing packing = pack(sizes);
    // The atlas is cut down to the area in use, so it can be smaller than the bin. If the furthest
    // places end at column 899 and row 99, it becomes 900 by 100.
    QSize used;
    for (const QRect& place : packing.places)
        used = used.expandedTo(QSize(place.right() + 1, place.bottom() + 1));

    QImage atlas(used, QImage::Format_ARGB32);
    atlas.fill(Qt::transparent);
    QList<QRect> regions;
    {
        // The enclosing block ends the painter before `extrudeEdges` changes the image's pixels
        // directly.
        QPainter painter(&atlas);
        // Pixels replace what is there, alpha included, instead of being blended with it.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (qsizetype i = 0; i < textures.size(); ++i) {
            // The region is the picture without its padding: a place at (68, 0) gives a region at
            // (70, 2).
            const QRect region(packing.places[i].topLeft() + QPoint(PADDING, PADDING),
                               textures[i].image.size());
            painter.drawImage(region.topLeft(), textures[i].image.convertToFormat(QImage::Format_ARGB32));
            regions.append(region);
        }
    }
    // Neighbouring pictures are at least four pixels apart, two from each one's padding. Each
    // takes one for its repeated edge, which leaves two transparent pixels between them.
    for (const QRect& region : regions)
        extrudeEdges(atlas, region);

    const QDir out(parser.value("out"));
    if (!out.mkpath("."))
        fail("cannot make " + out.path());
    writeFile(out.filePath("theme.png"), [&](QIODevice& file) { return atlas.save(&file, "PNG"); });
    writeFile(out.filePath("theme.xml"), [&](QIODevice& file) {
        QXmlStreamWriter xml(&file);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement("TextureAtlas");
        xml.writeAttribute("imagePath", "theme.png");
        for (qsizetype i = 0; i < textures.size(); ++i) {
            xml.writeEmptyElement("SubTexture");
            xml.writeAttribute("name", textures[i].name);
            // Position and size leave out the padding and the repeated edge, so a reader of the
            // file gets just the picture.
            xml.writeAttribute("x", QString::number(regions[i].x()));
            xml.writeAttribute("y", QString::number(regions[i].y()));
            xml.writeAttribute("width", QString::number(regions[i].width()));
            xml.writeAttribute("height", QString::number(regions[i].height()));
        }
        xml.writeEndDocument();
        // A failed write to the device shows up here, and returning false keeps `writeFile` from
        // committing a partial file.
        return !xml.hasError();
    });
    return 0;
}
