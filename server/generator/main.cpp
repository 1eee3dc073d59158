// Builds the sample library from its description: draws the pictures, writes the PDFs and the sound,
// copies the slides and the movie, and writes the description with each file's name beside them.
//
//     library-generator SOURCE OUTPUT SCRIPTS   the library of SOURCE/library.json into OUTPUT, with the
//                                               PDF page's scripts from the folder SCRIPTS
//     library-generator --frames DIR N     N frames of the sample movie, as PNG pictures

#include "Artwork.h"
#include "Documents.h"
#include "Sound.h"
#include "Tool.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <iostream>

using tool::fail;
using tool::readObject;

namespace {

// QSaveFile writes to a temporary file and puts it in place at the commit, so a failed write
// leaves an earlier file at `path` as it was.
void write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail("cannot write " + path);
}

// Encodes in memory, so that pictures go through the same write step as the other kinds of files.
QByteArray encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is compared by its text, not by its pointer. Only "jpg" gets the quality 82; -1
    // leaves the choice to Qt's default for the format.
    if (!image.save(&buffer, format, format == QByteArray("jpg") ? 82 : -1))
        fail("cannot encode a picture");
    return bytes;
}

// Values that the description lacks keep a default, and a "size" that is not a pair leaves the one
// from Picture. The key serves only to name the entry in an error message.
Artwork::Picture pictureOf(const QString& key, const QJsonObject& description)
{
    Artwork::Picture picture;
    const QJsonArray size = description["size"].toArray();
    if (size.size() == 2)
        picture.size = QSize(size[0].toInt(), size[1].toInt());
    const auto motif = Artwork::motifNamed(description["motif"].toString());
    // An unknown motif ends the run here, whereas a PDF falls back to the document motif. The
    // dereference below relies on `fail` not returning.
    if (!motif)
        fail(key + ": no motif " + description["motif"].toString());
    picture.motif = *motif;
    picture.color = QColor(description["color"].toString("#1f6f8b"));
    picture.title = description["title"].toString();
    picture.caption = description["caption"].toString();
    picture.phase = description["phase"].toDouble();
    return picture;
}

// Expects the extension in lower case. Sound counts as "movie", and an extension that is not
// listed here becomes "image".
QString fileTypeOf(const QString& extension)
{
    if (extension == "html")
        return "html";
    if (extension == "pdf")
        return "pdf";
    if (extension == "js")
        return "script";
    if (extension == "webm" || extension == "wav" || extension == "mp4")
        return "movie";
    return "image";
}

// Each entry of "files" is turned into bytes and an extension by its kind, then written and listed
// by name and type. The other members of library.json pass through unchanged.
void buildLibrary(const QString& sourcePath, const QString& outputPath, const QString& scriptPath)
{
    const QDir source(sourcePath);
    QDir output(outputPath);
    // The folder is emptied first, so that files of entries since removed or renamed do not stay
    // behind.
    QDir(output.filePath("files")).removeRecursively();
    if (!output.mkpath("files"))
        fail("cannot make " + output.filePath("files"));

    QJsonObject library = readObject(source.filePath("library.json"));
    const QJsonObject descriptions = library["files"].toObject();
    QJsonObject files;
    for (auto it = descriptions.begin(); it != descriptions.end(); ++it) {
        const QString key = it.key();
        const QJsonObject description = it.value().toObject();
        const QString kind = description["kind"].toString();
        QByteArray bytes;
        QString extension;
        if (kind == "picture") {
            // The width decides the format unless the description names one: a picture 320 wide
            // becomes "jpg", one 160 wide or less "png".
            const Artwork::Picture picture = pictureOf(key, description);
            // Photos of a size are smaller as JPEG; small icons stay sharp as PNG.
            extension = description["format"].toString(picture.size.width() > 160 ? "jpg" : "png");
            bytes = encode(Artwork::draw(picture), extension.toLatin1());
        } else if (kind == "pdf") {
            extension = "pdf";
            bytes = Documents::writePdf(description);
        } else if (kind == "sound") {
            extension = "wav";
            QList<double> frequencies;
            for (const QJsonValue frequency : description["frequencies"].toArray())
                frequencies.append(frequency.toDouble());
            bytes = Sound::writeChime(frequencies, description["secondsPerTone"].toDouble(0.5));
        } else if (kind == "copy" || kind == "script") {
            // A script is one of the installed PDF scripts that the PDF page loads.
            const QString from = description["source"].toString();
            // Both kinds are plain copies and differ only in the folder that "source" is relative
            // to.
            QFile file(kind == "copy" ? source.filePath(from) : QDir(scriptPath).filePath(from));
            // The empty name is tested before opening, because joined to the folder it would name
            // the folder itself.
            if (from.isEmpty() || !file.open(QFile::ReadOnly))
                fail(key + ": cannot read " + from);
            bytes = file.readAll();
            extension = QFileInfo(from).suffix().toLower();
        } else {
            fail(key + ": no kind " + kind);
        }
        // File names are lower case, so two keys with the same extension must differ in more than
        // case: "Logo" and "logo" would both be written to one file.
        const QString name = key.toLower() + "." + extension;
        write(output.filePath("files/" + name), bytes);
        // The key keeps its own spelling here, since only the file name is lowered. A "type" in
        // the description wins over the one derived from the extension.
        files[key] =
            QJsonObject{{"file", name}, {"type", description["type"].toString(fileTypeOf(extension))}};
    }
    // The descriptions are replaced by the names and types, so the written library no longer tells
    // how its files were made.
    library["files"] = files;
    write(output.filePath("library.json"), QJsonDocument(library).toJson(QJsonDocument::Indented));
    write(output.filePath("accounts.json"),
          QJsonDocument(readObject(source.filePath("accounts.json"))).toJson());
}

// The frames are numbered from 0, and a count of zero or less makes the folder but no picture.
void drawFrames(const QString& folder, int count)
{
    if (!QDir().mkpath(folder))
        fail("cannot make " + folder);
    for (int i = 0; i < count; ++i) {
        // The rotor turns 240 degrees over the whole series: with 60 frames each one adds 4
        // degrees and the last stands at 236. The multiplication by 360.0 comes first, which keeps
        // the division from being done in integers.
        Artwork::Picture picture{QSize(320, 180),   Artwork::Motif::Turbine,
                                 QColor("#3a7ca5"), "Valdoro Breeze 3",
                                 QString(),         360.0 * i / count / 1.5};
        // The number is padded to three digits, as in frame007.png, so names sort in the order of
        // the frames up to 999.
        if (!Artwork::draw(picture).save(
                QDir(folder).filePath(QString("frame%1.png").arg(i, 3, 10, QChar('0')))))
            fail("cannot write a frame");
    }
}

} // namespace

int main(int argc, char** argv)
{
    // This must be set before the application object exists, because Qt picks its platform while
    // constructing it. With "offscreen" the tool can draw text without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    tool::setProgram("library-generator", 1);
    const QStringList arguments = application.arguments().mid(1);
    // Both forms have three arguments, so the flag has to be tested first; otherwise "--frames"
    // would be taken for the source folder.
    if (arguments.size() == 3 && arguments[0] == "--frames")
        drawFrames(arguments[1], arguments[2].toInt());
    else if (arguments.size() == 3)
        buildLibrary(arguments[0], arguments[1], arguments[2]);
    else
        fail("usage: library-generator SOURCE OUTPUT SCRIPTS | --frames DIR COUNT");
    return 0;
}
