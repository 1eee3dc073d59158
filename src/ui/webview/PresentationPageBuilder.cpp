/*
 * Builds one page out of many cached files in a chain of steps: start lays out the slide list,
 * readSlides reads the files on the thread pool, onSlideRead joins them back on the builder's
 * thread, and writePage writes the result and emits finished. Both fail and cancel raise the flag
 * in _cancelled and drop the page. The flag belongs to a single build, and the callbacks check
 * their own copy of its pointer before they touch a member. References are rewritten slide by
 * slide, placeholders and then tokens in the joined text.
 */
#include "ui/webview/PresentationPageBuilder.h"

#include "core/Cache.h"
#include "core/Environment.h"
#include "platform/Trace.h"
#include "ui/webview/PageFiles.h"
#include "ui/webview/TemplatePage.h"

#include <QFileInfo>
#include <QRegularExpression>

using PageFiles::offThread;
using PageFiles::readWhole;
using PageFiles::removeOffThread;
using PageFiles::replaceFirst;

PresentationPageBuilder::Tokens PresentationPageBuilder::Tokens::current(std::optional<int> launchIndex,
                                                                         bool editing)
{
    return Tokens{TemplatePage::platformToken(), Environment::appVersion(), launchIndex, editing};
}

PresentationPageBuilder::PresentationPageBuilder(QObject* parent)
    : QObject(parent)
{}

PresentationPageBuilder::~PresentationPageBuilder()
{
    cancel();
}

void PresentationPageBuilder::start(Request request)
{
    cancel();
    _request = std::move(request);
    // A new flag for this build: the old one stays raised, so reads that still hold it drop their
    // results. Clearing the old flag instead would let them into this page.
    _cancelled = std::make_shared<std::atomic_bool>(false);
    _slides.clear();
    SlideModel header;
    header.html = HEADER_KEY;
    SlideModel footer;
    footer.html = FOOTER_KEY;
    // The templates travel as ordinary slides, known by their keys: two slides give a list of
    // four, with the header at 0 and the footer at 3.
    _slides.append(header);
    _slides.append(_request.slides);
    _slides.append(footer);
    _index = -1;
    _text.clear();
    _missingReferences = 0;
    _running = true;
    readSlides();
}

void PresentationPageBuilder::cancel()
{
    if (_cancelled)
        _cancelled->store(true);
    _running = false;
    removePage();
}

std::optional<QUrl> PresentationPageBuilder::pageUrl() const
{
    if (!_pagePath || _running || !QFileInfo::exists(*_pagePath))
        return std::nullopt;
    return QUrl::fromLocalFile(*_pagePath);
}

void PresentationPageBuilder::readSlides()
{
    // The files are found here and read off the app thread in one go, in order: a page of hundreds of
    // slides then costs no round trip per slide.
    QList<std::optional<QString>> paths;
    // A slide without a key keeps its place as none, since _slides, paths and the read results are
    // matched by index later.
    for (const SlideModel& slide : std::as_const(_slides))
        paths.append(slide.html ? Cache::getFileByResKey(*slide.html) : std::nullopt);
    const auto cancelled = _cancelled;
    using Read = QList<std::optional<QByteArray>>;
    offThread<Read>(
        this,
        [paths, cancelled] {
            Read read;
            for (const std::optional<QString>& path : paths)
                read.append(path && !cancelled->load() ? readWhole(*path) : std::nullopt);
            return read;
        },
        [this, paths, cancelled](const Read& read) {
            if (cancelled->load())
                return;
            for (_index = 0; _index < _slides.size(); ++_index) {
                // A file that is not downloaded ends the build, while one that is there but cannot
                // be read is left out by onSlideRead.
                if (!paths.at(_index)) {
                    trace("The slide file " + _slides.at(_index).html.value_or("(none)")
                          + " is not downloaded");
                    fail(Failure::MissingFile);
                    return;
                }
                if (!onSlideRead(read.at(_index)))
                    return;
            }
            _index = -1;
            // Filled after the references are rewritten, so a reference inside a value stays as it
            // is, and a pattern may match across the border of two slides.
            _text = fillPlaceholders(_text, _request.replacements);
            writePage();
        });
}

bool PresentationPageBuilder::onSlideRead(const std::optional<QByteArray>& bytes)
{
    const SlideModel& slide = _slides.at(_index);
    if (!bytes) {
        // An unreadable slide is left out; the others still make a page.
        trace("Cannot read the slide file " + slide.html.value_or(QString()));
        return true;
    }
    const auto pathOfKey = [](const QString& key) {
        return Cache::getFileUrlByResKey(key, {.nativePath = true, .fallbackToUrl = false});
    };
    QString text = rewriteReferences(QString::fromUtf8(*bytes), pathOfKey, &_missingReferences);
    if (slide.asset) {
        const std::optional<QString> asset = Cache::getFileByResKey(*slide.asset);
        if (!asset) {
            trace("The slide asset " + *slide.asset + " is not downloaded");
            fail(Failure::MissingFile);
            return false;
        }
        // Done before the slide joins _text, where the first ASSET_TOKEN could belong to another
        // slide.
        text = replaceFirst(text, ASSET_TOKEN, fileAddress(*asset));
    }
    _text += text;
    return true;
}

void PresentationPageBuilder::writePage()
{
    const QString text = replaceTokens(_text, Tokens::current(_request.launchIndex, _request.editing));
    _text.clear();
    const auto cancelled = _cancelled;
    _write = std::make_unique<PageFiles::PageWrite>(
        this, Cache::userPath(), text.toUtf8(), [this, cancelled](const std::optional<QString>& path) {
            if (cancelled->load())
                return;
            _pagePath = path;
            // The write was marked as handed over before this callback ran, so destroying it here
            // leaves the file on disk. From now on _pagePath alone tells removePage what to
            // delete.
            _write.reset();
            if (!path) {
                trace("Cannot write the presentation page");
                fail(Failure::Write);
                return;
            }
            // The page is already on disk at this point; fail deletes it through _pagePath.
            if (_missingReferences > 0) {
                trace(QString("%1 references of the presentation have no file").arg(_missingReferences));
                fail(Failure::MissingReference);
                return;
            }
            // Cleared before the signal, because pageUrl gives none while a build runs.
            _running = false;
            emit finished(QUrl::fromLocalFile(*path));
        });
}

void PresentationPageBuilder::fail(Failure failure)
{
    _running = false;
    if (_cancelled)
        _cancelled->store(true);
    removePage();
    // The signal comes last: a receiver may start a new build from it, which the lines above would
    // otherwise stop. The callers return right after fail for the same reason.
    emit failed(failure);
}

void PresentationPageBuilder::removePage()
{
    // A write under way deletes its page itself once it learns that the build was dropped.
    _write.reset();
    if (_pagePath) {
        removeOffThread(*_pagePath);
        _pagePath.reset();
    }
}

QString PresentationPageBuilder::rewriteReferences(
    const QString& text, const std::function<std::optional<QString>(const QString&)>& pathOfKey, int* missing)
{
    // Each form ends at its own closing quote, so that a src without a key swallows nothing after it.
    static const QRegularExpression reference(R"(src="[^"@]*@(\w+)@"|url\('[^'@]*@(\w+)@')",
                                              QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype from = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        // Each form has its own group, so a filled group 1 marks a src: src="x@logo@" gives the
        // key logo in group 1, url('x@logo@') gives it in group 2.
        const bool isSource = match.capturedLength(1) > 0;
        const std::optional<QString> path = pathOfKey(match.captured(isSource ? 1 : 2));
        if (!path) {
            ++*missing;
            continue;
        }
        // The url form puts back no closing parenthesis, because the match ends at the quote and
        // the parenthesis follows with the text after it.
        result += isSource ? "src=\"" + fileAddress(*path) + '"' : "url('" + fileAddress(*path) + '\'';
    }
    result += QStringView(text).mid(from);
    return result;
}

QString PresentationPageBuilder::fillPlaceholders(const QString& text,
                                                  const QList<ReplacementModel>& replacements)
{
    QString result = text;
    for (const ReplacementModel& replacement : replacements) {
        if (!replacement.value || !replacement.placeholder || replacement.placeholder->isEmpty())
            continue;
        const QRegularExpression pattern(*replacement.placeholder);
        if (!pattern.isValid()) {
            trace("Skipped the placeholder " + *replacement.placeholder + ": " + pattern.errorString());
            continue;
        }
        trace("Filled the placeholder " + *replacement.placeholder);
        QString filled;
        qsizetype from = 0;
        for (auto it = pattern.globalMatch(result); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            // A match of nothing has no place to fill.
            if (match.capturedLength() == 0)
                continue;
            filled += QStringView(result).mid(from, match.capturedStart() - from);
            // Appended by hand, since QString::replace with a regular expression would read \1 in
            // a value as a captured group.
            filled += *replacement.value;
            from = match.capturedEnd();
        }
        filled += QStringView(result).mid(from);
        // The next placeholder searches the text with this value already in it, so the order of
        // the replacements matters.
        result = filled;
    }
    return result;
}

QString PresentationPageBuilder::replaceTokens(const QString& text, const Tokens& tokens)
{
    QString result = replaceFirst(text, "__QYVOS__", tokens.platform);
    result = replaceFirst(result, "__APPVERSION__", TemplatePage::majorVersionToken(tokens.appVersion));
    result = replaceFirst(result, "jsSetPageQyvExtURL = -1;", "jsSetPageQyvExtURL = 1;");
    // The dots are removed here, so version 2.1.3 becomes 213, while __APPVERSION__ above gets 2.
    result = replaceFirst(result, "jsSetPageQyvVersion = 1;",
                          "jsSetPageQyvVersion = " + QString(tokens.appVersion).remove('.') + ';');
    // Editing wins over a launch index, and a negative index leaves the template's own -1 in
    // place.
    if (tokens.editing)
        result = replaceFirst(result, "jsSetIsEditing = -1;", "jsSetIsEditing = 1;");
    else if (tokens.launchIndex && *tokens.launchIndex > -1)
        result = replaceFirst(result, "jsSetPageQyvLaunchIndex = -1;",
                              QString("jsSetPageQyvLaunchIndex = %1;").arg(*tokens.launchIndex));
    return result;
}

QString PresentationPageBuilder::fileAddress(const QString& path)
{
    QString address = QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded());
    // Valid in an address, but they would end a quoted attribute or a url( ).
    address.replace('\'', "%27").replace('"', "%22").replace('(', "%28").replace(')', "%29");
    return address;
}
