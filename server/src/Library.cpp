/*
 * Builds the catalogue that the app downloads and finds the files it names. load reads
 * library.json and the files beside it, generate makes up a catalogue from a number; both record
 * files through addFile and end with one JSON template. answerFor puts the addresses of a domain
 * into that template and caches the result, while cdnFile and loginFile look files up by name.
 * Both builders fill an object before they hand it out as const, so the file lookups take no lock;
 * the answer cache changes later, under _mutex.
 */
#include "Library.h"

#include "Pictures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

constexpr auto sampleFolder = "sample/";
constexpr auto generatedFolder = "generated/";
constexpr auto templateFolder = "templates/";
constexpr int thumbnailWidth = 64;
constexpr int thumbnailHeight = 48;

QString md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QJsonObject fileRecord(const QString& key, const LibraryFile& file, const QString& url)
{
    return {{"key", key},
            {"lang", "x"},
            {"type", "file"},
            {"value", QJsonObject{{"hash", file.hash},
                                  {"extension", file.extension},
                                  {"size", file.bytes.size()},
                                  {"type", file.type},
                                  {"url", url}}}};
}

// *error is written only on failure, which tells a failed read from an empty object.
QJsonObject readObject(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly)) {
        *error = "cannot read " + path;
        return {};
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject())
        *error = path + ": " + parseError.errorString();
    return document.object();
}

// Parts that `library` lacks become empty, which lets generate pass an empty object. Placeholders
// for the hosts stay in the text until answerFor fills them in.
QByteArray answerTemplate(const QJsonArray& contents, const QJsonArray& resources, const QJsonObject& library)
{
    return QJsonDocument(QJsonObject{{"contents", contents},
                                     {"resources", resources},
                                     {"startscreen", library["startscreen"].toObject()},
                                     {"changelog", library["changelog"].toArray()},
                                     {"update", library["update"].toObject()}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

bool Library::isTemplateKey(const QString& key)
{
    static const QSet<QString> keys{"HTMLHEADER",   "HTMLFOOTER", "PDFWRAPPER",
                                    "PDFWORKER",    "PDFVIEWER",  "DUMMYRES",
                                    "MOVIEWRAPPER", "URLWRAPPER", "SLIDEMOVIEWRAPPER"};
    return keys.contains(key);
}

void Library::addFile(const QString& key, LibraryFile file, const QString& name, QJsonArray& resources)
{
    // The app names its cached copy by the hash, so a changed file reaches it under a new name.
    file.hash = md5(file.bytes);
    // A template is stored under the address in its record. Other files are recorded as
    // "filestorage/sample/x.png" but stored as "sample/x.png", their name on the CDN host;
    // loginFile drops the prefix. The record must be made before the move, which takes the bytes
    // away.
    if (isTemplateKey(key)) {
        resources.append(fileRecord(key, file, templateFolder + name));
        _loginFiles[templateFolder + name] = std::move(file);
    } else {
        resources.append(fileRecord(key, file, "filestorage/" + QString(sampleFolder) + name));
        _cdnFiles[sampleFolder + name] = std::move(file);
    }
}

std::shared_ptr<const Library> Library::load(const QString& folder, QString* error)
{
    const QDir dir(folder);
    // *error must be empty on entry: an old message would make a readable folder fail.
    const QJsonObject library = readObject(dir.filePath("library.json"), error);
    if (!error->isEmpty())
        return nullptr;

    std::shared_ptr<Library> result(new Library);
    QJsonArray resources = library["resources"].toArray();
    const QJsonObject texts = library["texts"].toObject();
    // One resource per key and language: a text given in "en" and "de" adds two with the same key.
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        const QJsonObject byLanguage = text.value().toObject();
        for (auto language = byLanguage.begin(); language != byLanguage.end(); ++language)
            resources.append(QJsonObject{{"key", text.key()},
                                         {"lang", language.key()},
                                         {"type", "string"},
                                         {"value", language.value()}});
    }

    const QJsonObject files = library["files"].toObject();
    for (auto entry = files.begin(); entry != files.end(); ++entry) {
        const QJsonObject description = entry.value().toObject();
        const QString name = description["file"].toString();
        QFile file(dir.filePath("files/" + name));
        // A slash is refused, so that a name stays directly under files/. One unreadable file
        // fails the whole load, and the half-filled library is dropped.
        if (name.isEmpty() || name.contains('/') || !file.open(QFile::ReadOnly)) {
            *error = "cannot read the file of " + entry.key();
            return nullptr;
        }
        result->addFile(
            entry.key(),
            LibraryFile{file.readAll(), {}, QFileInfo(name).suffix(), description["type"].toString()}, name,
            resources);
    }

    const QJsonArray contents = library["contents"].toArray();
    // Read through QVariant, so that an id written as 12 and one written as "12" both become "12".
    for (const QJsonValue content : contents)
        result->_ids.insert(content["id"].toVariant().toString());
    result->_answerTemplate = answerTemplate(contents, resources, library);
    return result;
}

std::shared_ptr<const Library> Library::generate(int contentCount)
{
    std::shared_ptr<Library> result(new Library);
    // cdnFile draws thumbnails only for numbers below this.
    result->_generatedThumbnails = contentCount;
    QJsonArray contents;
    QJsonArray resources;

    const auto folder = [&](const QString& id, const QString& parent, const QString& title) {
        contents.append(QJsonObject{{"id", id}, {"pId", parent}, {"title", title}, {"img", "gen_folder"}});
        result->_ids.insert(id);
    };
    // These entries do not go through `folder`, so their ids stay out of _ids.
    for (const char* action : {"favorites", "history", "search", "changelog"})
        contents.append(QJsonObject{{"id", QString("gen_action_") + action},
                                    {"pId", "-1"},
                                    {"title", QString(action)},
                                    {"type", "action"},
                                    {"data", QString(action)}});
    folder("-2", "0", "My presentations");

    // Fifty contents to a folder, twenty folders to a folder above them, up to twenty folders at the top.
    constexpr int perFolder = 50;
    constexpr int foldersPerFolder = 20;
    // Level 0 holds the folders of the documents, rounded up: 120 documents need 3. Each further
    // level groups the folders of the one below by twenty, until twenty or fewer are left. For
    // 45000 documents the levels have 900, 45 and 3 folders.
    QStringList level;
    for (int i = 0; i * perFolder < contentCount; ++i)
        level.append(QString("gen_f0_%1").arg(i));
    QList<QStringList> levels{level};
    while (levels.last().size() > foldersPerFolder) {
        QStringList above;
        for (qsizetype i = 0; i * foldersPerFolder < levels.last().size(); ++i)
            above.append(QString("gen_f%1_%2").arg(levels.size()).arg(i));
        levels.append(above);
    }
    // From the top down, so that a parent stands before its children in contents. With 900, 45 and
    // 3 folders, gen_f0_899 lies in gen_f1_44 (899 / 20), and that in gen_f2_2 (44 / 20). Titles
    // count from the top and from 1, so gen_f0_899 is "Folder 3.900".
    for (qsizetype depth = levels.size() - 1; depth >= 0; --depth) {
        for (qsizetype i = 0; i < levels[depth].size(); ++i) {
            const QString parent = depth == levels.size() - 1 ? "0" : levels[depth + 1][i / foldersPerFolder];
            folder(levels[depth][i], parent, QString("Folder %1.%2").arg(levels.size() - depth).arg(i + 1));
        }
    }

    // One PDF stands behind all generated documents. As it goes through addFile, it is found under
    // "sample/", not "generated/".
    LibraryFile document{Pictures::minimalPdf("Generated document"), {}, "pdf", "pdf"};
    result->addFile("gen_document", document, "gen_document.pdf", resources);
    result->addFile("gen_folder",
                    LibraryFile{Pictures::png(thumbnailWidth, thumbnailHeight, 0), {}, "png", "image"},
                    "gen_folder.png", resources);

    // Recorded for all thumbnails, which saves drawing them here; Pictures::png must therefore
    // give the same length for every number.
    const qsizetype thumbnailSize = Pictures::png(thumbnailWidth, thumbnailHeight, 0).size();
    for (int i = 0; i < contentCount; ++i) {
        const QString id = QString("gen_%1").arg(i);
        const QString key = QString("gen_thumb_%1").arg(i);
        // The division fits the rounding of level 0: i = 120 goes to gen_f0_2. The numbered tags
        // repeat after 97 documents.
        contents.append(QJsonObject{{"id", id},
                                    {"pId", levels[0][i / perFolder]},
                                    {"title", QString("Document %1").arg(i + 1)},
                                    {"img", key},
                                    {"type", "pdf"},
                                    {"share", 1},
                                    {"tags", QJsonArray{QString("tag%1").arg(i % 97), "generated"}},
                                    {"data", QJsonObject{{"title", QString("Document %1").arg(i + 1)},
                                                         {"resource", "gen_document"},
                                                         {"date", 1700000000 + i}}}});
        result->_ids.insert(id);
        // The thumbnails are drawn when asked for; their names come from their number alone.
        const QString name = QString("thumb_%1.png").arg(i);
        // There are no bytes to hash yet, so the hash is made from the name and stays the same
        // whatever is drawn.
        resources.append(
            QJsonObject{{"key", key},
                        {"lang", "x"},
                        {"type", "file"},
                        {"value", QJsonObject{{"hash", md5(("generated " + name).toUtf8())},
                                              {"extension", "png"},
                                              {"size", thumbnailSize},
                                              {"type", "image"},
                                              {"url", "filestorage/" + QString(generatedFolder) + name}}}});
    }
    result->_answerTemplate = answerTemplate(contents, resources, {});
    return result;
}

Library::Answer Library::answerFor(const QString& domain) const
{
    // Held through the parsing too: of several requests for a new domain, one parses the template,
    // and the others wait and find the answer cached.
    const std::lock_guard lock(_mutex);
    if (const auto found = _answers.find(domain); found != _answers.end())
        return *found;
    // Written as JSON text, so that whatever a Host header holds stays inside its strings.
    const auto escaped = [](const QString& text) {
        // The array is only a wrapper, from which the first two and last two characters are cut:
        // ["a"] leaves a, with its escapes in place.
        return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).mid(2).chopped(2);
    };
    QByteArray text = _answerTemplate;
    text.replace("{login}", escaped("http://login." + domain + "/"));
    text.replace("{cdn}", escaped("http://cdn." + domain + "/"));
    const QJsonObject parts = QJsonDocument::fromJson(text).object();
    Answer answer{parts["contents"].toArray(), parts["resources"].toArray(), parts["startscreen"].toObject(),
                  parts["changelog"].toArray(), parts["update"].toObject()};
    // Clients name few domains; a client that names many only costs the cache.
    if (_answers.size() >= 8)
        _answers.clear();
    _answers.insert(domain, answer);
    return answer;
}

std::optional<LibraryFile> Library::cdnFile(const QString& path) const
{
    // Only names that the library lists are served: no path reaches the file system.
    if (const auto found = _cdnFiles.find(path); found != _cdnFiles.end())
        return *found;
    if (!path.startsWith(generatedFolder))
        return std::nullopt;
    // Leading zeros are refused, so a thumbnail has one name: "thumb_7.png" fits, "thumb_07.png"
    // does not. Nine digits cannot overflow toInt.
    static const QRegularExpression thumbnail("^thumb_(0|[1-9][0-9]{0,8})\\.png$");
    const QRegularExpressionMatch match = thumbnail.match(path.mid(qsizetype(strlen(generatedFolder))));
    const int number = match.hasMatch() ? match.captured(1).toInt() : -1;
    // With 100 thumbnails, number 99 is the last one served.
    if (number < 0 || number >= _generatedThumbnails)
        return std::nullopt;
    // Drawn again for each request and not kept. The hash stays empty, as the record made in
    // generate already has one.
    return LibraryFile{Pictures::png(thumbnailWidth, thumbnailHeight, number), {}, "png", "image"};
}

std::optional<LibraryFile> Library::loginFile(const QString& path) const
{
    if (const auto found = _loginFiles.find(path); found != _loginFiles.end())
        return *found;
    // A file's own address, relative to the login host: the app shows a picture from there until the
    // picture is downloaded.
    static const QString storage = "filestorage/";
    // "filestorage/generated/thumb_3.png" is looked up as "generated/thumb_3.png", so this host
    // also serves what the CDN host has.
    if (path.startsWith(storage))
        return cdnFile(path.mid(storage.size()));
    return std::nullopt;
}
