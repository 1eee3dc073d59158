/*
 * Copies an edition's assets and the fonts into the test's scratch folder, then rewrites the
 * copied configuration so that its base domain names the given server. The source folder is only
 * read, so tests can't disturb each other through it.
 */
#include "support/AppFolder.h"

#include "support/Test.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

QString layOutEdition(const QString& baseDomain, const QString& edition)
{
    QString folder = scratchPath("app");
    const QString source = KESTROVA_APP_FOLDER;
    // The faces too, without which every text would be measured in a font of the system.
    for (const QString& part : {"assets/" + edition, QString("fonts")}) {
        QDir().mkpath(folder + "/" + part);
        for (const QString& name : QDir(source + "/" + part).entryList(QDir::Files)) {
            const QString target = folder + "/" + part + "/" + name;
            // QFile::copy doesn't overwrite, so a second layout in the same test would fail
            // without this.
            QFile::remove(target);
            EXPECT_TRUE(QFile::copy(source + "/" + part + "/" + name, target));
        }
    }
    const QString config = folder + "/assets/" + edition + "/config.json";
    QJsonObject values = QJsonDocument::fromJson(readFile(config)).object();
    // Replaces this one value and keeps the others as copied.
    values["baseDomain"] = baseDomain;
    writeFile(config, QJsonDocument(values).toJson());
    return folder;
}
