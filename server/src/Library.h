#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

/// One file that the server hands out, with the name under which the app caches it.
struct LibraryFile
{
    QByteArray bytes;
    QString hash;
    QString extension;
    QString type; // "html", "image", "movie", "pdf" or "script"
};

/// A library as every user is served it: contents, texts, files, start screen and change log. Either the
/// sample library read from its folder, or one made up of any number of contents for tests and benchmarks.
class Library
{
public:
    /// What a structure answer takes from the library, with its addresses pointing at one domain.
    struct Answer
    {
        QJsonArray contents;
        QJsonArray resources;
        QJsonObject startScreen;
        QJsonArray changeLog;
        QJsonObject update;
    };

    /// The library in `folder` (as the generator wrote it), or none, with the reason in `error`.
    static std::shared_ptr<const Library> load(const QString& folder, QString* error);
    /// `contentCount` contents in nested folders, each with a thumbnail of its own.
    static std::shared_ptr<const Library> generate(int contentCount);

    /// The library for a user who reached the server at `domain` ("localhost:PORT"); made once per domain.
    Answer answerFor(const QString& domain) const;

    bool hasContent(const QString& id) const { return _ids.contains(id); }
    qsizetype contentCount() const { return _ids.size(); }

    /// The file at `path` of the CDN host, or of the login host; none for every path outside the library.
    std::optional<LibraryFile> cdnFile(const QString& path) const;
    std::optional<LibraryFile> loginFile(const QString& path) const;

    /// The keys of the page templates, which the app fetches from the login host.
    static bool isTemplateKey(const QString& key);

private:
    Library() = default;
    void addFile(const QString& key, LibraryFile file, const QString& name, QJsonArray& resources);

    // The answer's parts, with "{login}" and "{cdn}" standing for the hosts' base addresses.
    QByteArray _answerTemplate;
    QSet<QString> _ids;
    QHash<QString, LibraryFile> _cdnFiles;
    QHash<QString, LibraryFile> _loginFiles;
    int _generatedThumbnails = 0;

    mutable std::mutex _mutex;
    mutable QHash<QString, Answer> _answers;
};
