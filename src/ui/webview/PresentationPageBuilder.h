#pragma once

#include "models/ReplacementModel.h"
#include "models/SlideModel.h"

#include <QObject>
#include <QString>
#include <QUrl>

namespace PageFiles {
class PageWrite;
}

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

/// Turns a presentation into one local page: reads the page templates "HTMLHEADER" and "HTMLFOOTER" and
/// every slide file from the cache, in order and off the app thread, points the slides'
/// resource references at the downloaded files, fills in the placeholder values and the page tokens,
/// and writes the page as "tmp{ms}.html" into the user folder. The page goes when the builder goes.
class PresentationPageBuilder : public QObject
{
    Q_OBJECT

public:
    static constexpr auto HEADER_KEY = "HTMLHEADER";
    static constexpr auto FOOTER_KEY = "HTMLFOOTER";
    static constexpr auto ASSET_TOKEN = "__ASSETPATH__";

    /// What a page is built of.
    struct Request
    {
        QList<SlideModel> slides;
        QList<ReplacementModel> replacements;
        /// The slide at which the page opens.
        std::optional<int> launchIndex;
        /// The page lets the user type the in-page placeholders' values.
        bool editing = false;
    };

    enum class Failure {
        /// A slide file, a page template or a slide's asset is not downloaded.
        MissingFile,
        /// A resource reference names a key without a downloaded file.
        MissingReference,
        /// The page could not be written, or is gone.
        Write,
    };
    Q_ENUM(Failure)

    /// The values of the page tokens.
    struct Tokens
    {
        /// "ios", "win/mac" or "android".
        QString platform;
        /// The app's version, such as "2.1.3".
        QString appVersion;
        std::optional<int> launchIndex;
        bool editing = false;

        /// Those of this device and app.
        static Tokens current(std::optional<int> launchIndex, bool editing);
    };

    explicit PresentationPageBuilder(QObject* parent = nullptr);
    /// Stops a build and deletes the page.
    ~PresentationPageBuilder() override;

    /// Starts a build, in place of one under way, whose page is then deleted.
    void start(Request request);
    /// Stops the build; the page, when one was written, is deleted.
    void cancel();
    bool isRunning() const { return _running; }

    /// The written page; none before `finished` and after a failure.
    const std::optional<QString>& pagePath() const { return _pagePath; }
    /// The page's address, when the page is still there.
    std::optional<QUrl> pageUrl() const;

    // The rules of the build, one by one.

    /// Points each reference src="…@key@" and url('…@key@') at the file of the key, as an encoded file
    /// address, whatever the case of "src" or "url". A reference ends at its own closing quote. A key
    /// without a file loses its reference and counts in `missing`.
    static QString rewriteReferences(const QString& text,
                                     const std::function<std::optional<QString>(const QString&)>& pathOfKey,
                                     int* missing);
    /// Puts each value that is not none in place of every match of its placeholder, read as a regular
    /// expression; the value is taken literally. A placeholder that is no valid pattern is skipped.
    static QString fillPlaceholders(const QString& text, const QList<ReplacementModel>& replacements);
    /// Replaces each page token at its first place only.
    static QString replaceTokens(const QString& text, const Tokens& tokens);
    /// The encoded "file://" address of a path, which also stands inside quotes of either kind and
    /// inside url( ).
    static QString fileAddress(const QString& path);

signals:
    /// The page is written and closed.
    void finished(const QUrl& page);
    void failed(PresentationPageBuilder::Failure failure);

private:
    void readSlides();
    /// False when the build failed on the slide.
    bool onSlideRead(const std::optional<QByteArray>& bytes);
    void writePage();
    void fail(Failure failure);
    void removePage();

    Request _request;
    QList<SlideModel> _slides;
    int _index = -1;
    QString _text;
    int _missingReferences = 0;
    bool _running = false;
    std::optional<QString> _pagePath;
    std::unique_ptr<PageFiles::PageWrite> _write;
    /// Shared with the file work under way, which drops its result once the build has moved on.
    std::shared_ptr<std::atomic_bool> _cancelled;
};
