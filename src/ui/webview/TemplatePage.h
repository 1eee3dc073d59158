#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace PageFiles {
class PageWrite;
}

/// A page made of one page template of the server: the template is read off the app thread, its tokens
/// are filled in, and the page is written as "tmp{ms}.html" into the user folder, beside the files that
/// it names. The page goes when this goes, or when another is built in its place.
class TemplatePage : public QObject
{
    Q_OBJECT

public:
    enum class Failure {
        /// The template could not be read.
        Read,
        /// The filling found what it needs missing.
        Fill,
        /// The page could not be written.
        Write,
    };
    Q_ENUM(Failure)

    /// Fills the template's text; none when something the page needs is missing.
    using Fill = std::function<std::optional<QString>(const QString& text)>;

    explicit TemplatePage(QObject* parent = nullptr);
    ~TemplatePage() override;

    /// Builds the page from the template file, in place of one built or under way.
    void build(const QString& templatePath, Fill fill);
    /// Stops a build, and deletes the page.
    void clear();
    bool isRunning() const { return _running; }
    /// The written page's address, while it is there.
    std::optional<QUrl> pageUrl() const;

    /// The platform token of the pages: "ios", "win/mac" or "android".
    static QString platformToken();
    /// The whole number at the start of the app's version (or of `version`), as the pages' version
    /// token; 0 when it starts with none.
    static QString majorVersionToken();
    static QString majorVersionToken(const QString& version);

signals:
    void finished(const QUrl& page);
    void failed(TemplatePage::Failure failure);

private:
    void fail(Failure failure);

    bool _running = false;
    std::optional<QString> _pagePath;
    std::unique_ptr<PageFiles::PageWrite> _write;
    /// Counts the builds, so that the read of a dropped one goes no further.
    quint64 _round = 0;
};
