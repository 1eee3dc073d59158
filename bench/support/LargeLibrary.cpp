/*
 * Builds an artificial library as compact JSON whose text depends on the content count alone, so
 * that runs can be compared. Contents and resources are tied by key: a document's `img` names its
 * thumbnail's file entry, and its title key names a text entry.
 */
#include "support/LargeLibrary.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray largeLibraryAnswer(int contentCount)
{
    constexpr int perFolder = 50;
    QJsonArray contents;
    QJsonArray resources;
    contents.append(QJsonObject{
        {"id", "search"}, {"pId", "-1"}, {"title", "search"}, {"type", "action"}, {"data", "search"}});
    // Rounds the number of folders up: 120 contents give folders 0, 1 and 2, the last with 20
    // documents, and 0 contents give no folder.
    for (int folder = 0; folder * perFolder < contentCount; ++folder)
        contents.append(QJsonObject{{"id", QString("folder_%1").arg(folder)},
                                    {"pId", "0"},
                                    {"title", QString("Folder %1").arg(folder + 1)},
                                    {"img", "folder_icon"}});
    for (int i = 0; i < contentCount; ++i) {
        const QString id = QString("doc_%1").arg(i);
        const QString thumb = QString("thumb_%1").arg(i);
        // The integer division puts document 120 into folder_2, which the loop above has made; the
        // remainder spreads the documents over 97 tags, so that document 120 gets tag23.
        contents.append(QJsonObject{
            {"id", id},
            {"pId", QString("folder_%1").arg(i / perFolder)},
            {"title", "title_" + id},
            {"img", thumb},
            {"type", "pdf"},
            {"share", 1},
            {"tags", QJsonArray{QString("tag%1").arg(i % 97), "generated"}},
            {"data",
             QJsonObject{{"title", "title_" + id}, {"resource", "file_" + id}, {"date", 1700000000 + i}}},
        });
        // The hash is taken of the id, as there is no thumbnail file to take it of; it stays the
        // same from run to run and tells the thumbnails apart.
        const QString hash =
            QString::fromLatin1(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Md5).toHex());
        resources.append(QJsonObject{{"key", thumb},
                                     {"lang", "x"},
                                     {"type", "file"},
                                     {"value", QJsonObject{{"hash", hash},
                                                           {"extension", "png"},
                                                           {"size", 2048},
                                                           {"type", "image"},
                                                           {"url", "http://cdn.localhost/thumbs/" + hash}}}});
        // This key is the one that both titles of the content above hold.
        resources.append(QJsonObject{{"key", "title_" + id},
                                     {"lang", "en"},
                                     {"type", "string"},
                                     {"value", QString("Document %1").arg(i + 1)}});
        resources.append(
            QJsonObject{{"key", "description_" + id},
                        {"lang", "en"},
                        {"type", "string"},
                        {"value", QString("The description of document %1, a line or two long.").arg(i)}});
    }
    return QJsonDocument(QJsonObject{{"user", QJsonObject{{"username", "anna.lind"}, {"language", "en"}}},
                                     {"contents", contents},
                                     {"resources", resources},
                                     {"startscreen", QJsonObject{}},
                                     {"changelog", QJsonArray{}}})
        .toJson(QJsonDocument::Compact);
}
